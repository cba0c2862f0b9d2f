#include "crowd/AttakTips.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/LevelManger.h"
#include "core/PoolControl.h"
#include "crowd/GateLabelFit.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/time/Time.h"

REGISTER_COMPONENT(AttakTips);

void AttakTips::Describe(FieldVisitor& v) {
    v("textnum", textnum);
    v("co", co);
    v("co_1", co_1);
    v("co_2", co_2);
    v("co_3", co_3);
}

void AttakTips::DescribeMethods(MethodTable& table) {
    table.Add("DeleteSelf", &AttakTips::DeleteSelf);
}

void AttakTips::Spawn(int type) {
    bool plus = type == 40;
    _plus = plus;
    _board = nullptr;
    _sum = 0;
    _shownAt = Time::GetTime();
    Color& fadeTo = plus ? co_1 : co_3;
    fadeTo.a = 0;
    WorldText* text = textnum.Get();
    if (text) text->color = plus ? co : co_2;
    // The last use's tweens may not have played out; killed rather than paused, since a
    // paused tween would stay alive for ever and fight this use's.
    Xtweener1.Kill();
    Xtweener2.Kill();
    float seconds = Engine::Current().GetRandom().Range(0.5f, 1.5f);
    _seconds = seconds;
    Xtweener1 = Tween::MoveY(GetTransform(), RiseToY, seconds);
    if (text) {
        Ref<WorldText> label(text);
        Xtweener2 = Tween::To(
            Ref<Object>(text), [label] { return label ? label->color : Color::Clear; },
            [label](Color c) {
                if (label) label->color = c;
            },
            fadeTo, seconds);
    }
    if (LevelManger* level = LevelManger::Instance(); level && level->AttackNum == 0.05f)
        level->AttackNum = 0.04f;
    Merge();
    Invoke("DeleteSelf", seconds);
}

void AttakTips::SetBoard(GameObject& board, const AttakTips* beside) {
    _board = &board;
    const auto* box = board.GetComponent<BoxCollider>();
    const WorldText* text = textnum.Get();
    Transform& frame = board.GetTransform();
    float scale = frame.LossyScale().x;
    if (!box || !text || scale <= 0) return;
    // Over its own board: room for a sum of a few hits ("+0.48") on either side of the
    // label's middle.
    Transform& place = GetTransform();
    float halfLabel = GateLabelFit::TextWidth("+0.00", text->fontSize) * place.LossyScale().x / 2 / scale;
    float reach = std::max(0.0f, box->size.x / 2 - halfLabel);
    Vector3 local = frame.InverseTransformPoint(place.Position());
    if (beside) {
        float other = frame.InverseTransformPoint(beside->GetTransform().Position()).x;
        if (std::abs(local.x - other) < 2 * halfLabel)
            local.x = other + (other <= box->center.x ? 2 : -2) * halfLabel;  // towards the roomier side
    }
    local.x = std::clamp(local.x, box->center.x - reach, box->center.x + reach);
    // And above it: a label rising from where the bullet went through would cross the
    // board's number, the one thing on the board the player reads.
    local.y = box->center.y + box->size.y / 2;
    Vector3 top = frame.TransformPoint(local);
    place.SetPosition(top);
    Xtweener1.Kill();
    Xtweener1 = Tween::MoveY(place, top.y + RiseAboveBoard, _seconds);
}

void AttakTips::Merge() {
    LevelManger* level = LevelManger::Instance();
    if (!level) return;
    _sum += double(level->AttackNum);
    ShowAttackNum();
}

void AttakTips::ShowAttackNum() {
    // One hit reads as the float itself (0.04, 0.1, 2: the shortest text that reads back
    // as it); a sum is rounded to the ten-thousandths first, so twelve hits of 0.04 read
    // 0.48 and not the float sum's 0.48000002.
    LevelManger* level = LevelManger::Instance();
    char digits[32];
    digits[0] = _plus ? '+' : '$';
    double rounded = std::round(_sum * 1e4) / 1e4;
    auto [end, error] = level && _sum == double(level->AttackNum)
                            ? std::to_chars(digits + 1, digits + sizeof digits, level->AttackNum)
                            : std::to_chars(digits + 1, digits + sizeof digits, rounded);
    if (error != std::errc()) return;
    if (WorldText* text = textnum.Get()) text->SetText(std::string_view(digits, size_t(end - digits)));
}

void AttakTips::UnSpwan() {
    // Delayed calls run before tweens in a frame: left alone, the rise would land after
    // the label was parked and leave it hanging in mid-air.
    Xtweener1.Kill();
    Xtweener2.Kill();
    CancelInvoke("DeleteSelf");
}

void AttakTips::DeleteSelf() {
    if (LevelManger* level = LevelManger::Instance(); level && level->TipsNumber > 0) --level->TipsNumber;
    if (PoolControl* pool = PoolControl::Instance()) pool->UnSpwan(GetGameObject());
}
