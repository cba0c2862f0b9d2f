#pragma once
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpriteRef.h"

class Text;
class Transform;

// What the two chest panels share: the chests under ContentObject (child i is chest i's
// button: child 0 its picture, child 1 its amount label, child 2 the video marker where
// there is one), the amounts of the plan's GoldArr, the three buttons whose places change
// every few openings, and the chests' opening animation.
class ChestPanel : public Behaviour {
public:
    using RewardAction = std::function<void(int amount, GameObject* origin)>;
    using Action = std::function<void()>;

    static constexpr int MaxChests = 9;
    static constexpr float OpenSeconds = 0.25f;  // the lid's pop open
    static constexpr float PopScale = 1.3f;

    Ref<Button> _ButtonBack;
    Ref<Button> _ButtonVideo1;
    Ref<Button> _ButtonVideo3;
    Ref<GameObject> ContentObject;
    SpriteRef _CloseSprite;
    SpriteRef _OpenSprite;
    Ref<Text> _TextNum;
    Ref<GameObject> _delog;
    int mTuiJianEnterNum = 0;
    int mTuiJianEnterTemp = 0;

    int KeysLeft() const { return OpenNum; }
    int ChestsOpened() const { return OpenSum; }
    int ChestCount() const;
    bool Opened(int chest) const;
    bool Marked(int chest) const;
    // The amount chest `chest` hides in this opening.
    int Amount(int chest) const;
    // Where the back, one-key and three-key buttons stand now.
    std::vector<Vector3> ButtonPlaces() const;

    void Awake() override;
    // A run started while the panel is up (the start key) takes the screen: the panel
    // closes, and a reward on its way still lands.
    void Update() override;
    void Describe(FieldVisitor& v) override;

protected:
    // A new opening with `keys` keys: the panel up, the buttons placed and hidden, every
    // chest closed over a reshuffled amount, everything bound again.
    void StartOpening(int keys);
    // Counts the opening and, on the openings that call for it, shuffles the buttons.
    void PlaceButtons();
    // Every chest closed, enabled and unmarked; the amounts reshuffled.
    void ResetChests();
    void BindChests(void (ChestPanel::*open)(int));
    // Chest `chest` as opened: its picture, its amount, no marker, no more presses.
    void ShowOpened(int chest);
    void SetMarkers(bool shown);
    Button* Chest(int chest) const;
    GameObject* Part(int chest, int child) const;
    // The coins fly from the chest and `then` runs when they land (at once without a plan).
    void PayChest(int chest, std::function<void()> then);
    virtual void Close();
    void Rebind();
    // A video for `keys` more keys (three only once an opening); on its answer, for the
    // opening that asked, the keys and then KeysAdded.
    void AddKeys(int keys, bool once);

    int OpenNum = 0;
    int OpenSum = 0;
    int _opening = 0;  // a video answer for an earlier opening changes nothing
    RewardAction _action;
    Action _close;

private:
    virtual void VisibleButton(bool visible) = 0;
    virtual void OpenChest(int chest) = 0;
    virtual void KeysAdded() = 0;

    std::vector<Ref<Button>> _cellBatton = std::vector<Ref<Button>>(MaxChests);
    std::vector<Vector3> listVec;
    std::vector<float> _popping = std::vector<float>(MaxChests, 0);
};
