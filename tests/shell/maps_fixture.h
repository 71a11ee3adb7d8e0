// Shared state for the map tests: a small edit buffer with a recording of
// 300 samples, the selection (10, 100), zoom level 1 showing (20, 220) and a
// clipboard of 50 samples; every command recorded.
#pragma once

#include <gtest/gtest.h>

#include "screen/panel.h"
#include "store/settings.h"
#include "store/buffers.h"
#include "tests/shell/command_recorder.h"

class MapsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_buffers();
    reset_settings();
    ASSERT_TRUE(allocate_buffers(1000, 500));
    init_selection_state();
    VOClast = 300;
    BUFletzte = 50;
    ZoomNr = 1;
    Zoom[0][1] = 20;
    Zoom[1][1] = 220;
    Mix = 0;
    recorder::install();
  }
  void TearDown() override { reset_buffers(); }
};
