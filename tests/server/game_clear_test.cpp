// A stage's clear through the game program against the game server: the
// footer does not react while the clear runs, so leaving cannot cut it
// short before its record and its report; the last stage's clear, shown on
// the all-clear screen, is stored once.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "game_run.hpp"
#include "server/sqlite_report_store.hpp"
#include "server_process.hpp"
#include "support/temp_dir.hpp"

namespace {

// The game run from `script` against a game server of its own, which
// stores its reports in DIR/reports.db.
server_testing::GameRun runAgainstServer(const test_support::TempDir& dir, const std::string& script,
                                         const std::string& options) {
    server_testing::ServerProcess server({"--db", (dir / "reports.db").string()}, dir / "server.err");
    EXPECT_NE(server.port(), 0) << server.firstLine();
    auto run = server_testing::runGame(dir, "http://127.0.0.1:" + std::to_string(server.port()) + "/", script, options);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(server.stop(), 0);
    return run;
}

// The clears the server stored, of stage 1 to 5, all on one day.
std::array<std::int64_t, 5> storedClears(const test_support::TempDir& dir) {
    server::SqliteReportStore store(dir / "reports.db");
    auto days = store.daily();
    EXPECT_EQ(days.size(), 1u);
    return days.empty() ? std::array<std::int64_t, 5>{} : days[0].clears;
}

}  // namespace

TEST(GameClear, TheMenuTappedDuringTheClearOpensNothingAndTheClearIsRecordedAndReported) {
    test_support::TempDir dir;
    // Stage 1 continued with the red balloon tied; the yellow one opens the door.
    const auto run = runAgainstServer(dir, R"(settle
set key itm_bln_mizu_1_st1 true
set key itm_ito_st1 true
set key itm_bln_mizu_2_st1 true
set key proc_st1_scale_1入力成功 true
set key itm_chees_st1 true
set key proc_st1_scale_2入力成功 true
set key itm_ruler_st1 true
set key itm_bln_r_0_st1 true
set key itm_bln_r_1_st1 true
set key itm_bln_y_1_st1 true
set key itm_bln_r_2_st1 true
set key itm_bln_y_2_st1 true
set key st1_赤い風船を結ぶ true
tap 透明_bg_st01_con
tap 透明_bg_st01_1_3
tap 透明_st1_1_table_2
select z_itm_bln_y_2
tap 透明_st1_1_button_2b
settle
tap 移動_st01_01_右
tap 透明_s1_2_door_2
wait 1
tap-anyway HELPボタン
tap-anyway HELPTESTボタン
tap-anyway アイテムセル00
expect view UIViews ""
expect view UpViews ""
expect scene st11
until scene select2 10
settle
expect key 最終クリア 1
expect tappable 透明_btn_slct_st_02
)",
                                      "--scene st11");
    for (const char* button : {"HELPボタン", "HELPTESTボタン", "アイテムセル00"})
        EXPECT_NE(run.output.find(std::string("tap-anyway ") + button + ": nothing"), std::string::npos) << run.output;
    EXPECT_EQ(storedClears(dir)[0], 1);
}

TEST(GameClear, TheLastStagesClearIsStoredOnce) {
    test_support::TempDir dir;
    // Every stored step of stage 5, then the ride down from inside the elevator.
    runAgainstServer(dir, R"(settle
set key itm_train_st8 true
set key proc_st8_itm_train_1入力成功 true
set key itm_cheese_st8 true
set key proc_st8_lock入力成功 true
set key itm_yubi_st8 true
set key itm_seal_st8 true
set key proc_st8_itm_seal入力成功 true
set key proc_st8_シール未使用で扇風機を右向きの時に作動させる true
set key itm_remo_st8 true
set key proc_st8_itm_yubi入力成功 true
tap 透明_bg_st08_con
tap 移動_st08_01_左
tap 透明_bg_st08_4_2
tap 透明_st8_4_ev_out
inspect z_itm_remo
tap 透明_z_itm_remo
settle
tap 透明_st8_クリア
settle
expect view UIViews オールクリアview
expect key 最終クリア 5
)",
                     "--scene st18");
    EXPECT_EQ(storedClears(dir), (std::array<std::int64_t, 5>{0, 0, 0, 0, 1}));
}
