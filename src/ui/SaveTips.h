#pragma once
#include "platform/core/Behaviour.h"

// Tells the player on the home screen, once, that their progress can't be saved: the
// store could not write its file (a read-only folder, a full disk) and keeps what they
// win in memory until the file takes it again. A short tip over the screen, in the
// game's language, as soon as the loading screen has gone; once for each stretch of
// trouble, never for every lost write. It lives on the home screen's object.
class SaveTips : public Behaviour {
public:
    static constexpr const char* CnText = "进度无法保存";
    static constexpr const char* EnText = "Progress can't be saved";

    void Update() override;

private:
    int _told = 0;  // the store's latest stretch of trouble that the player was told of
};
