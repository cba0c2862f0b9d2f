#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/host/HostCallRecord.h"
#include "platform/host/detail/StatisticsLog.h"

class HostMailbox;

// The phone app around the game: the game calls it by method name with its arguments in
// order; it answers later by a message call to a named scene object. The protocol names
// are not known here: the game configures which calls are answered and with which
// callbacks, and which call carries statistics.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    virtual void Call(const std::string& method, const std::vector<std::string>& args) = 0;

    // The scene object that receives every answer.
    void SetAnswerObject(std::string objectName) { _answerObject = std::move(objectName); }
    const std::string& AnswerObject() const { return _answerObject; }
    // A call of `method` is answered with `successCallback` or `failCallback`; calls without
    // an entry are only recorded.
    void SetAnswer(std::string method, std::string successCallback, std::string failCallback);
    // Calls of `method` (event id, event type, count) are appended to `filePath` as JSON
    // lines; an empty path records the calls only.
    void SetStatistics(std::string method, std::string filePath);
    const std::string& StatisticsPath() const { return _statistics.Path(); }
    // An unprompted message from the host, in the next frame (the channel name at start-up).
    void Post(const std::string& callback, const std::string& text = {});

    // The latest calls, in order (HostCallRecord::DefaultCapacity of them), and how many
    // were made in all.
    const HostCallRecord& Calls() const { return _calls; }
    void ClearCalls() { _calls.Clear(); }

protected:
    struct Answer {
        std::string success;
        std::string fail;
    };

    // Keeps the call and writes its statistics line when it carries one.
    void Record(const std::string& method, const std::vector<std::string>& args);
    const Answer* FindAnswer(const std::string& method) const;
    // Queue a message to the answer object on the current engine; 0 when it cannot go.
    uint64_t SendAfterFrames(const std::string& callback, const std::string& text, int frames);
    uint64_t SendAfterSeconds(const std::string& callback, const std::string& text, double unscaledSeconds);
    // The current engine's mailbox, made on first use; nullptr without an engine.
    static HostMailbox* Mailbox();

private:
    bool CanSend(const std::string& callback) const;

    std::string _answerObject;
    std::unordered_map<std::string, Answer> _answers;
    HostCallRecord _calls;
    detail::StatisticsLog _statistics;
};
