/*
 * Tests the Windows side of the run-time services: the seconds clock against the system's local
 * time, the reporter and process host through their shared contracts, and the icon made from a
 * bitmap by reading its pixels back through GDI.
 */
#include "backends/windows/icon_from_bitmap.h"
#include "backends/windows/process_host.h"
#include "backends/windows/reporter.h"
#include "platform/errors/platform_error.h"
#include "platform/heartbeat/heartbeat.h"
#include "platform/media/bitmap.h"
#include "platform/services/seconds_clock.h"
#include "support/run_time_services_contract.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

struct BeatCounter : platform::Heartbeat {
  void Beat() override { ++Beats; }
  int Beats = 0;
};

// The digit of local time, as the system keeps it, equals the shared clock's.
TEST(SecondsClock, MatchesTheSystemsLocalTime) {
  // The clock is given the heartbeat so that the loop can check for exactly one beat per reading.
  BeatCounter heartbeat;
  platform::SecondsClock clock;
  clock.SetHeartbeat(&heartbeat);
  for (int reading = 1; reading <= 3; ++reading) {
    SYSTEMTIME before{}, after{};
    GetLocalTime(&before);
    int digit = clock.SecondsDigit();
    GetLocalTime(&after);
    // The second may turn between the calls: with 59 before and 00 after, both 9 and 0 are right.
    EXPECT_TRUE(digit == before.wSecond % 10 || digit == after.wSecond % 10) << digit;
    EXPECT_EQ(heartbeat.Beats, reading);
  }
}

// The box waits for a person: the tests leave it out.
INSTANTIATE_TEST_SUITE_P(Windows, ReporterTest,
                         ::testing::Values(ReporterOf<windows::Reporter>("Windows", false)),
                         ReporterName);
INSTANTIATE_TEST_SUITE_P(Windows, ProcessHostDeathTest,
                         ::testing::Values(ProcessHostOf<windows::ProcessHost>("Windows")),
                         ProcessHostName);

// Draws an opaque diagonal on a transparent picture, so that one pixel on it and its neighbour
// show whether both colour and alpha survive.
TEST(IconFromBitmap, KeepsThePicturesSizeAndItsTransparency) {
  platform::Bitmap picture;
  std::vector<std::uint32_t> pixels(32 * 32, 0x00000000u); // transparent
  for (int i = 0; i < 32; ++i)
    pixels[static_cast<std::size_t>(i) * 32 + i] = 0xFFFF0000u; // an opaque red diagonal
  picture.Assign(32, 32, pixels);
  HICON icon = windows::IconFromBitmap(picture);
  ASSERT_NE(icon, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  BITMAP colour{};
  ASSERT_TRUE(GetObjectW(info.hbmColor, sizeof colour, &colour));
  EXPECT_EQ(colour.bmWidth, 32);
  EXPECT_EQ(colour.bmHeight, 32);
  EXPECT_EQ(colour.bmBitsPixel, 32);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = 32;
  // A negative height asks for the rows from the top down, so that row * 32 + column finds the
  // same pixel as in the source.
  format.bmiHeader.biHeight = -32;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint32_t> read(32 * 32);
  HDC screen = GetDC(nullptr);
  ASSERT_EQ(GetDIBits(screen, info.hbmColor, 0, 32, read.data(), &format, DIB_RGB_COLORS), 32);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(read[5 * 32 + 5], 0xFFFF0000u);
  // The pixel right of the diagonal: only its alpha, the top byte, has to be zero.
  EXPECT_EQ(read[5 * 32 + 6] >> 24, 0u);
  // GetIconInfo hands out copies of both bitmaps, which the caller must delete apart from the
  // icon.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  DestroyIcon(icon);

  // An empty picture gives no icon, not an error.
  EXPECT_EQ(windows::IconFromBitmap(platform::Bitmap()), nullptr);
}

} // namespace
} // namespace kelmo::testing
