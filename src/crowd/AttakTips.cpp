#include "crowd/AttakTips.h"

#include <charconv>

#include "core/LevelManger.h"
#include "core/PoolControl.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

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
    Color& fadeTo = plus ? co_1 : co_3;
    fadeTo.a = 0;
    WorldText* text = textnum.Get();
    if (text) text->color = plus ? co : co_2;
    // The last use's tweens may not have played out; killed rather than paused, since a
    // paused tween would stay alive for ever and fight this use's.
    Xtweener1.Kill();
    Xtweener2.Kill();
    float seconds = Engine::Current().GetRandom().Range(0.5f, 1.5f);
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
    ShowAttackNum(plus);
    Invoke("DeleteSelf", seconds);
}

void AttakTips::ShowAttackNum(bool plus) {
    LevelManger* level = LevelManger::Instance();
    if (!level) return;
    if (level->AttackNum == 0.05f) level->AttackNum = 0.04f;
    // Shortest text that reads back as the same float: 0.04, 0.1, 2.
    char digits[32];
    digits[0] = plus ? '+' : '$';
    auto [end, error] = std::to_chars(digits + 1, digits + sizeof digits, level->AttackNum);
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
