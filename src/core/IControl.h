#pragma once

// The two hooks of a pooled object, on one of its components: the pool calls Spawn after
// it has placed and activated the object (type: what the requester passed), and UnSpwan
// before it parks it again, so the object can reset itself.
//
//   class BulletAudio : public Behaviour, public IControl { ... };
class IControl {
public:
    virtual ~IControl() = default;
    virtual void Spawn(int type) = 0;
    virtual void UnSpwan() = 0;
};
