/*
 * Follows a sentence from the game to a screen reader on Windows. A Speaker decides from its
 * setting and the screen reader flag whether to pass the sentence on; WindowAutomation then raises
 * a UI Automation notification or, where that call is missing, changes the window's name and live
 * setting. The early tests replace the system with a recording announcer, a hand-set clock and
 * fake calls that write to one shared record, which has to be cleared before use. The
 * GameWindowAutomation tests create the real window and read it through the system's own library.
 */
#include "app/main_window.h"
#include "backends/windows/speaker.h"
#include "backends/windows/window.h"
#include "backends/windows/window_automation.h"
#include "backends/windows/window_provider.h"
#include "platform/drawing/canvas.h"
#include "platform/driver/form_driver.h"
#include "support/fakes.h"
#include "support/narration_choices.h"

#include <oleauto.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelmo::testing {
namespace {

using platform::NarrationSetting;
using platform::Urgency;
using windows::AutomationCalls;
using windows::WindowAutomation;
using windows::WindowProvider;

// The lParam with which UI Automation asks a window for its root provider in WM_GETOBJECT.
constexpr LPARAM UiaRootObject = -25;
constexpr PROPERTYID NameProperty = 30005;
constexpr PROPERTYID LiveSettingProperty = 30135;

// Takes the window's place behind a Speaker. The urgency is folded into the text, so one list
// comparison checks wording, order and urgency together.
struct RecordingAnnouncer : windows::Announcer {
  void Announce(const std::string &sentence, Urgency urgency) override {
    Heard.push_back(sentence + (urgency == Urgency::Assertive ? " (assertive)" : ""));
  }
  std::vector<std::string> Heard;
};

// Runs each combination of setting and screen reader flag through a fresh Speaker, so no answer is
// carried over from the case before.
TEST(AutomationSpeaker, AnnouncesOnlyWhenTheSettingOrTheScreenReaderFlagSaysSo) {
  for (const NarrationChoiceCase &c : NarrationChoices) {
    SCOPED_TRACE(Describe(c));
    const bool reader = c.ScreenReaderRuns;
    windows::Speaker speaker(c.Setting, [reader] { return reader; });
    RecordingAnnouncer window;
    speaker.Say("before the window", Urgency::Polite);
    EXPECT_FALSE(speaker.Listening()) << "nothing to announce on before the window is there";
    speaker.SetAnnouncer(&window);
    EXPECT_EQ(speaker.Listening(), c.Speaks);
    speaker.Say("Row 3, column 5: empty", Urgency::Polite);
    speaker.Say("Game over", Urgency::Assertive);
    // The sentence said before SetAnnouncer is missing here on purpose: it is dropped, not kept
    // until a window arrives.
    const std::vector<std::string> spoken{"Row 3, column 5: empty", "Game over (assertive)"};
    EXPECT_EQ(window.Heard, c.Speaks ? spoken : std::vector<std::string>{});
  }
}

// The speaker keeps the system's last answer for 1000 ms. The first question falls at 5000, so at
// 5999 the old "no" still holds although the flag has changed, and at 6000 the speaker asks again
// and hears "yes".
TEST(AutomationSpeaker, AsksTheSystemAtMostOnceASecondAndFollowsItsFlag) {
  bool reader = false;
  int asked = 0;
  unsigned long long now = 5000;
  // The first callback counts each question and then returns the flag; the second is the clock in
  // milliseconds. Both capture by reference, so the test can change the flag and the time under a
  // living speaker.
  windows::Speaker speaker(
      NarrationSetting::Auto, [&] { return ++asked, reader; }, [&] { return now; });
  RecordingAnnouncer window;
  speaker.SetAnnouncer(&window);
  speaker.Say("unheard", Urgency::Polite);
  reader = true; // the player starts Narrator
  now += 999;
  speaker.Say("unheard within the second", Urgency::Polite);
  EXPECT_EQ(asked, 1) << "every handler asked the system";
  now += 1;
  speaker.Say("heard", Urgency::Polite);
  // Sentences refused earlier are not made up for once the reader is there.
  EXPECT_EQ(window.Heard, std::vector<std::string>{"heard"});
  EXPECT_EQ(asked, 2);
}

// What the fake UI Automation was asked to do.
struct Raised {
  std::wstring Text;
  int Kind = -1;
  int Processing = -1;
  std::vector<EVENTID> Events;
  std::vector<DWORD> WinEvents;
  IRawElementProviderSimple *Provider = nullptr;
};
// The fakes are plain function pointers and can carry no state of their own, so they record here.
// A test has to reset it first, or it sees the calls of the test before.
Raised raised;

// Copies the text into a wstring, because the BSTR belongs to the caller and may be freed after
// the call.
HRESULT WINAPI FakeNotification(IRawElementProviderSimple *provider, int kind, int processing,
                                BSTR text, BSTR) {
  raised.Provider = provider;
  raised.Text = text;
  raised.Kind = kind;
  raised.Processing = processing;
  return S_OK;
}
HRESULT WINAPI FakeAutomationEvent(IRawElementProviderSimple *provider, EVENTID event) {
  raised.Provider = provider;
  raised.Events.push_back(event);
  return S_OK;
}
void WINAPI FakeWinEvent(DWORD event, HWND, LONG, LONG) {
  raised.WinEvents.push_back(event);
}

// Handed to WindowAutomation as a function, not as a finished table: the automation calls it to
// get its system calls, and the tests choose the route by choosing the function.
AutomationCalls WithNotifications() {
  AutomationCalls calls;
  calls.RaiseNotificationEvent = FakeNotification;
  calls.RaiseAutomationEvent = FakeAutomationEvent;
  calls.NotifyWinEvent = FakeWinEvent;
  return calls;
}
AutomationCalls WithoutNotifications() {
  AutomationCalls calls = WithNotifications();
  calls.RaiseNotificationEvent = nullptr; // as on Windows before 10 (1709), and Wine 8
  return calls;
}

// Returns -1 when the property holds something other than a 32-bit integer, so a wrong type fails
// the comparison instead of passing as a setting.
long LiveSettingOf(WindowProvider &provider) {
  VARIANT value;
  EXPECT_EQ(provider.GetPropertyValue(LiveSettingProperty, &value), S_OK);
  return value.vt == VT_I4 ? value.lVal : -1;
}

// Needs no real window: the handle is null and the calls are fakes. The provider is compared by
// address, since the reader must be pointed to the same object that the window hands out.
TEST(WindowAutomation, ASentenceBecomesANotificationOnTheWindowsProvider) {
  raised = {};
  WindowAutomation automation(nullptr, WithNotifications);
  automation.Announce("Row 3, column 5: red ball, triangle mark", Urgency::Polite);
  EXPECT_EQ(raised.Text, L"Row 3, column 5: red ball, triangle mark");
  EXPECT_EQ(raised.Provider, &automation.Provider());
  EXPECT_EQ(raised.Kind, 2);       // ActionCompleted
  EXPECT_EQ(raised.Processing, 2); // All: queued after what the reader says
  automation.Announce("Game over. Score 12", Urgency::Assertive);
  EXPECT_EQ(raised.Text, L"Game over. Score 12");
  EXPECT_EQ(raised.Kind, 4);       // Other
  EXPECT_EQ(raised.Processing, 0); // ImportantAll: cuts in
  EXPECT_TRUE(raised.Events.empty() && raised.WinEvents.empty())
      << "no live region beside a notification";
}

// On this route the event carries no text. The sentence becomes the provider's name, which a
// reader fetches after the event, so name and live setting are both checked after each sentence.
TEST(WindowAutomation, WithoutNotificationsASentenceChangesTheLiveRegion) {
  raised = {};
  WindowAutomation automation(nullptr, WithoutNotifications);
  automation.Announce("Sound off", Urgency::Polite);
  EXPECT_EQ(automation.Provider().Name(), L"Sound off");
  EXPECT_EQ(LiveSettingOf(automation.Provider()), 1);      // Polite
  EXPECT_EQ(raised.Events, std::vector<EVENTID>{20024});   // UIA_LiveRegionChangedEventId
  EXPECT_EQ(raised.WinEvents, std::vector<DWORD>{0x8019}); // EVENT_OBJECT_LIVEREGIONCHANGED
  automation.Announce("Game over", Urgency::Assertive);
  EXPECT_EQ(automation.Provider().Name(), L"Game over");
  EXPECT_EQ(LiveSettingOf(automation.Provider()), 2); // Assertive
  // One more event for the second sentence; the record was not cleared in between.
  EXPECT_EQ(raised.WinEvents.size(), 2u);
}

// The real window, asked through Wine's (or Windows') own UI Automation.
struct UiaClient {
  using HUIANODE = void *; // its header does not compile as C++
  using NodeFromHandle = HRESULT(WINAPI *)(HWND, HUIANODE *);
  using GetPropertyValue = HRESULT(WINAPI *)(HUIANODE, PROPERTYID, VARIANT *);
  using NodeRelease = BOOL(WINAPI *)(HUIANODE);
  // Looks the calls up at run time. A call that is not found stays null, which PropertyOf reports
  // as text. The step through void (*)() keeps compilers from warning about a cast between unlike
  // function types.
  UiaClient() {
    HMODULE core = LoadLibraryW(L"UIAutomationCore.dll");
    FromHandle = reinterpret_cast<NodeFromHandle>(
        reinterpret_cast<void (*)()>(GetProcAddress(core, "UiaNodeFromHandle")));
    Property = reinterpret_cast<GetPropertyValue>(
        reinterpret_cast<void (*)()>(GetProcAddress(core, "UiaGetPropertyValue")));
    Release = reinterpret_cast<NodeRelease>(
        reinterpret_cast<void (*)()>(GetProcAddress(core, "UiaNodeRelease")));
  }
  // A property of the window as a screen reader reads it, as text ("true"
  // and "false" for a yes or no, digits for a number), or what went wrong.
  std::wstring PropertyOf(HWND window, PROPERTYID property) {
    if (!FromHandle || !Property || !Release)
      return L"(no UI Automation client calls)";
    HUIANODE node = nullptr;
    if (FAILED(FromHandle(window, &node)) || node == nullptr)
      return L"(no node)";
    VARIANT value;
    VariantInit(&value);
    // The text has to be copied out before VariantClear, which frees the string the variant owns.
    // The node is released last, on the way that every obtained node takes.
    const HRESULT got = Property(node, property, &value);
    std::wstring text = FAILED(got)           ? L"(no answer)"
                        : value.vt == VT_BSTR ? std::wstring(value.bstrVal)
                        : value.vt == VT_BOOL ? std::wstring(value.boolVal ? L"true" : L"false")
                        : value.vt == VT_I4   ? std::to_wstring(value.lVal)
                                              : L"(no value)";
    VariantClear(&value);
    Release(node);
    return text;
  }
  std::wstring NameOf(HWND window) { return PropertyOf(window, NameProperty); }
  NodeFromHandle FromHandle = nullptr;
  GetPropertyValue Property = nullptr;
  NodeRelease Release = nullptr;
};

// The least a real game window needs. The order of the members matters: the driver is built from
// the canvas, reporter and host, and the window from the canvas and driver, so each must be
// declared after what it uses.
struct GameWindowOnly {
  BoxTextRasterizer Text;
  platform::Canvas Screen{737, 586, Text};
  RecordingReporter Reporter;
  ThrowingHost Process;
  platform::FormDriver Driver{Screen, Reporter, Process};
  windows::Window Window{MainWindowSpec(), Screen, Driver};
};

TEST(GameWindowAutomation, TheWindowHandsOutItsProviderOnWmGetObject) {
  GameWindowOnly game;
  const AutomationCalls system = windows::SystemAutomationCalls();
  // Stops here when the system cannot return a provider, since the message below could not be
  // answered then.
  ASSERT_NE(system.ReturnRawElementProvider, nullptr) << "UIAutomationCore.dll answers no provider";
  EXPECT_NE(SendMessageW(game.Window.Handle(), WM_GETOBJECT, 0, UiaRootObject), 0);
  // Any other object is the system's to answer, as before.
  EXPECT_EQ(SendMessageW(game.Window.Handle(), WM_GETOBJECT, 0, 12345), 0);
  EXPECT_EQ(UiaClient().NameOf(game.Window.Handle()), L"Kelmo");
}

// What a screen reader asks of the window first: its name, what it is, and
// whether it takes the keyboard (a reader moves no focus to what does not,
// and reads nothing of it as the player types).
TEST(GameWindowAutomation, TheWindowIsAPaneNamedKelmoThatTakesTheKeyboard) {
  GameWindowOnly game;
  // The control type is answered as a number and the focus property as a yes or no; PropertyOf
  // turns both into text.
  constexpr PROPERTYID ControlTypeProperty = 30003, IsKeyboardFocusableProperty = 30009;
  UiaClient client;
  EXPECT_EQ(client.PropertyOf(game.Window.Handle(), NameProperty), L"Kelmo");
  EXPECT_EQ(client.PropertyOf(game.Window.Handle(), ControlTypeProperty), L"50033"); // a pane
  EXPECT_EQ(client.PropertyOf(game.Window.Handle(), IsKeyboardFocusableProperty), L"true");
}

TEST(GameWindowAutomation, ASentenceReachesWhatAScreenReaderReads) {
  GameWindowOnly game;
  // With the setting On the sentence goes out even though the reader flag is false, so the test
  // needs no screen reader running.
  windows::Speaker speaker(NarrationSetting::On, [] { return false; });
  speaker.SetAnnouncer(&game.Window.Automation());
  const AutomationCalls system = windows::SystemAutomationCalls();
  std::printf("UiaRaiseNotificationEvent is %s here: the %s route\n",
              system.RaiseNotificationEvent ? "present" : "missing",
              system.RaiseNotificationEvent ? "notification" : "live region");
  speaker.Say("Row 1, column 2: blue ball, circle mark", Urgency::Polite);
  // The route depends on the system the test runs on, so the expected name does too: the sentence
  // itself, or the unchanged title.
  if (system.RaiseNotificationEvent == nullptr) // the live region holds the sentence
    EXPECT_EQ(UiaClient().NameOf(game.Window.Handle()), L"Row 1, column 2: blue ball, circle mark");
  else // a notification leaves the window's name alone
    EXPECT_EQ(UiaClient().NameOf(game.Window.Handle()), L"Kelmo");
}

} // namespace
} // namespace kelmo::testing
