/*
 * Holds one complete text table for each language and hands out references to them. Fill then puts
 * a number into a copy of a pattern, so the shared tables stay unchanged.
 */
#include "platform/host/overlay/HostOverlayTexts.h"

namespace {

// Filled by position, so the order must match the struct's fields. All are strings: two swapped
// entries would still compile and show up in the wrong place.
const HostOverlayTexts English{
    "Video ad",
    "Reward in {0} s",
    "Reward earned",
    "Skip",
    "Close",
    "Advertisement",
    "Closes in {0} s",
    "Tap to close",
    "Banner ad",
    "Privacy",
    "This desktop edition keeps everything on this computer.\n\n"
    "Your progress is stored in progress.db in the game's data folder. The game's log is "
    "written to game.log and its usage statistics to statistics.jsonl in the same folder; "
    "none of them is sent anywhere.\n\n"
    "The advertisements shown here are simulations: no advertising network is contacted "
    "and no advertising identifier is read. When the game is started with a plan server it "
    "asks that server for its reward settings; the request carries no personal data.\n\n"
    "To remove everything the game has stored, delete its data folder.",
};

const HostOverlayTexts Chinese{
    "视频广告",
    "{0} 秒后获得奖励",
    "已获得奖励",
    "跳过",
    "关闭",
    "广告",
    "{0} 秒后关闭",
    "点击关闭",
    "横幅广告",
    "隐私政策",
    "本桌面版的所有数据都只保存在这台电脑上。\n\n"
    "游戏进度保存在游戏数据文件夹中的 progress.db 里。游戏日志写入同一文件夹中的 game.log，"
    "使用统计写入 statistics.jsonl；这些内容都不会被发送到任何地方。\n\n"
    "这里显示的广告都是模拟的：不会连接任何广告网络，也不会读取任何广告标识符。"
    "如果启动游戏时指定了计划服务器，游戏会向该服务器请求奖励设置；该请求不含任何个人信息。\n\n"
    "如需删除游戏保存的全部内容，请删除它的数据文件夹。",
};

}  // namespace

const HostOverlayTexts& HostOverlayTexts::For(bool chinese) {
    return chinese ? Chinese : English;
}

std::string HostOverlayTexts::Fill(const std::string& pattern, int number) {
    std::string text = pattern;
    size_t at = text.find("{0}");
    // Replaces the first "{0}" only, 3 being its length: "Closes in {0} s" with 2 gives "Closes in
    // 2 s". A pattern without it comes back as it was.
    if (at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}
