#pragma once
#include <cstdint>
#include <memory>

class HttpClient;

// Names one request of one client, for cancelling it. A ticket never names another request,
// and a ticket of a client that is gone names nothing.
class HttpTicket {
public:
    HttpTicket() = default;

    // True for a ticket that Get gave out, whether or not its request is still pending.
    explicit operator bool() const { return _id != 0; }
    uint64_t Id() const { return _id; }
    // False once the client that gave it out is gone; asking costs nothing of that client.
    bool ClientAlive() const { return !_owner.expired(); }

private:
    friend class HttpClient;
    HttpTicket(uint64_t id, std::weak_ptr<const void> owner) : _id(id), _owner(std::move(owner)) {}

    uint64_t _id = 0;
    std::weak_ptr<const void> _owner;
};
