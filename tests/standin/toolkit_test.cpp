// The toolkit on layouts of its own, with handlers that only note that they ran.
#include "standin/toolkit/toolkit.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/markup.h"
#include "standin/bad_data.h"
#include "standin/display/display.h"
#include "standin/toolkit/input.h"
#include "standin/toolkit/layout_loader.h"
#include "standin/toolkit/markup.h"
#include "standin/toolkit/widget.h"
#include "support/game_test.h"

namespace vorn::standin {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The handlers are free functions that can't see the fixture, so their notes go to this global,
// which outlives a single test.
std::vector<std::string> ran;

void Note(Frame* self) { ran.push_back(self->GetName()); }
void NoteChecked(Frame* self) { ran.emplace_back(self->IsChecked() ? "checked" : "unchecked"); }
void NoteSeconds(double seconds) { ran.push_back(fmt::format("{:.2f}", seconds)); }

// A test calls load() first, since frame() and input() reach into an optional that is empty until
// then. It then acts through input() or on the frames, and compares taken() with the notes it
// expects; taken() also empties the list, so each check starts from nothing.
class ToolkitTest : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so clearing here drops notes that an
  // earlier test didn't take.
  ToolkitTest() {
    ran.clear();
    VORN_BIND(registry, Note);
    VORN_BIND(registry, NoteChecked);
    VORN_BIND(registry, NoteSeconds);
  }

  void load(const std::string& frames) {
    // Building the toolkit anew drops the frames of the last load, even one that threw halfway.
    // Without it the second broken layout would find "Top" already in use.
    toolkit.emplace(Size{1280, 720}, display, log, calls);
    LoadLayouts({folder.write("test.xml", "<Ui>\n" + frames + "\n</Ui>")}, *toolkit, registry);
    toolkit->runLoadHandlers();
  }

  Widget& frame(std::string_view name) { return *toolkit->find(name); }
  Input& input() { return toolkit->input(); }
  static std::vector<std::string> taken() { return std::exchange(ran, {}); }

  void drag(Point from, Point to) {
    input().press(from);
    input().move(to);
    input().release(MouseButton::Left);
  }
  // Press and release share one point, so the move between them covers no distance and the touch
  // counts as a click.
  void tap(Point at) { drag(at, at); }

  TempFolder folder;
  Registry registry;
  Log log;
  CallLog calls;
  Display display{app::BundledDataFolder() + "/skin"};
  // Declared last, so it is destroyed first, before the display, log and call log it was built
  // with.
  std::optional<Toolkit> toolkit;
};

TEST_F(ToolkitTest, BrokenLayoutsNameTheirLine) {
  // Two rows meet the same complaint by different roads: "Top" repeats the name of the frame
  // around it, while "Row" has no {i}, so its two copies share a name. A bare on="Click" makes its
  // handler's name from the frame's, giving A_OnClick. NoteSeconds is registered but takes a
  // double, which OnShow doesn't pass.
  const std::pair<std::string, std::string> cases[] = {
      {R"(<Text colour="red"/>)", "unknown attribute"},
      {R"(<Label/>)", "unknown element"},
      {R"(<Frame template="Nothing"/>)", "unknown template"},
      {R"(<Frame anchor="middle"/>)", "\"middle\" is not"},
      {R"(<Frame size="10"/>)", "2 numbers"},
      {R"(<Frame relative="Nobody"/>)", "unknown anchor frame"},
      {R"(<Frame name="A" relative="B"/><Frame name="B" relative="A"/>)", "ring"},
      {R"(<Frame name="Top"/>)", "used twice"},
      {R"(<Frame name="Row" repeat="2"/>)", "used twice"},
      {R"(<Frame name="A" on="Click"/>)", "\"A_OnClick\" is not a registered handler"},
      {R"(<Frame OnShow="NoteSeconds"/>)", "shape"},
      {R"(<Frame style="no such style"/>)", "no style"},
      {R"(<Text text="{caption}"/>)", "unknown parameter"},
      {R"(<Frame></Text>)", "mismatch"},
  };
  for (const auto& [element, complaint] : cases) {
    SCOPED_TRACE(element);
    EXPECT_THAT([&] { load("<Frame name=\"Top\" layer=\"hud\">\n" + element + "\n</Frame>"); },
                ::testing::ThrowsMessage<BadData>(AllOf(HasSubstr("test.xml:3:"), HasSubstr(complaint))));
  }
}

TEST_F(ToolkitTest, TemplatesRepeatAndAnchor) {
  load(R"(<Template name="Cell" kind="Button" size="40 30" with-caption="none">
            <Frame fill="2"><Text name="$parentName" text="{caption}" anchor="bottomright" size="10 10"/></Frame>
          </Template>
          <Frame name="Box" layer="hud" anchor="center" size="200 100" hidden="true">
            <Button name="Cell{i}" template="Cell" with-caption="no. {i}" repeat="5" columns="3" step="50 40" id="7"/>
          </Frame>)");
  // The fifth of five cells in three columns is at column 1, row 1, counted from 0, so it is
  // offset by 50, 40. The box is centred at (1280 - 200) / 2 = 540 and (720 - 100) / 2 = 310,
  // which gives 590, 350. Hidden frames are laid out too.
  EXPECT_EQ(frame("Cell5").rect(), (Rect{590, 350, 40, 30}));
  // The id counts up from the first copy: 7 + 4 = 11.
  EXPECT_EQ(frame("Cell5").GetClientID(), 11);
  EXPECT_EQ(frame("Cell5Name").GetText(), "no. 5");
  // The text's direct parent is the template's nameless inner frame; both $parent and GetParent
  // pass over it to the nearest name.
  EXPECT_EQ(frame("Cell5Name").GetParent(), "Cell5");

  frame("Box").SetPoint(Anchor::TopLeft, nullptr, Anchor::TopLeft, 0, 0);
  // With the box at 0, 0 the cell spans 50 to 90 across and 40 to 70 down. Less the margin of 2
  // and the text's own 10, its corner is at 78, 58. Moving the box must therefore move frames two
  // levels and more below it.
  EXPECT_EQ(frame("Cell5Name").rect(), (Rect{78, 58, 10, 10}));
}

TEST_F(ToolkitTest, ShowingHidingAndTicking) {
  load(R"(<Frame name="Outer" layer="hud" OnShow="Note" OnHide="Note">
            <Frame name="Inner" OnShow="Note" OnHide="Note" OnUpdate="NoteSeconds"/>
          </Frame>)");
  frame("Outer").Show();
  frame("Outer").Hide();
  frame("Outer").Hide();
  // Inner is hidden through its parent, so its OnUpdate must not run, and its own OnShow and
  // OnHide stay silent while Outer changes.
  toolkit->tick(1);
  EXPECT_THAT(taken(), ElementsAre("Outer", "Outer"));
  EXPECT_FALSE(frame("Inner").IsShown());

  frame("Outer").Show();
  frame("Inner").setUpdateTime(0.04);
  for (int step = 0; step < 4; ++step) toolkit->tick(0.05);
  // Time left over from a tick is carried on: four ticks of 0.05 make 0.20, which is five
  // intervals of 0.04, so one tick runs the handler twice. The handler is given the interval, not
  // the tick's length.
  EXPECT_THAT(taken(), ElementsAre("Outer", "0.04", "0.04", "0.04", "0.04", "0.04"));
}

TEST_F(ToolkitTest, OnlyAVisibleChangeAsksForARedraw) {
  load(
      R"(<Text name="Seen" layer="hud" text="a" size="50 50"/><Text name="Unseen" layer="hud" hidden="true"/>)");
  // Drawing first lets dirty() speak for the calls below alone. Each of them sets what is already
  // so, or changes a frame that nobody sees.
  display.draw(*toolkit, 320, 180);
  frame("Seen").SetText("a");
  frame("Seen").Show();
  frame("Seen").SetSize(50, 50);
  frame("Unseen").SetText("b");
  toolkit->tick(1);
  EXPECT_FALSE(toolkit->dirty());
  frame("Seen").SetText("b");
  EXPECT_TRUE(toolkit->dirty());
}

// Notes the pictures that are drawn, by their style.
class PictureNotes final : public Canvas {
 public:
  void setClip(const Rect&) override {}
  void draw(const Picture& picture) override { drawn.emplace_back(picture.texture); }
  void draw(const Text&) override {}
  void draw(const Line&) override {}
  std::vector<std::string> drawn;
};

TEST_F(ToolkitTest, OnlyTheTopmostDimmedFrameDarkensTheScreen) {
  load(R"(<Frame name="Low" layer="window" size="90 90" style="panel" modal="true" dim="true">
            <Frame name="Inner" size="40 40" style="well" dim="true"/>
          </Frame>
          <Frame name="High" layer="dialog" size="90 90" style="card" modal="true" dim="true" hidden="true"/>)");
  const auto drawn = [&] {
    // A fresh canvas for each paint keeps the pictures of one state out of the next.
    PictureNotes canvas;
    toolkit->paint(canvas);
    return canvas.drawn;
  };
  // Low and Inner both ask for dimming, but the screen darkens once, just beneath the topmost of
  // them, so a frame's own child can darken it. High then takes the dimming over, and Low gets it
  // back when both others are hidden.
  EXPECT_THAT(drawn(), ElementsAre("panel", "dim", "well"));
  frame("High").Show();
  EXPECT_THAT(drawn(), ElementsAre("panel", "well", "dim", "card"));
  frame("Inner").Hide();
  frame("High").Hide();
  EXPECT_THAT(drawn(), ElementsAre("dim", "panel"));
}

TEST_F(ToolkitTest, TouchesGoToTheTopmostFrameThatWantsThem) {
  load(
      R"(<Frame name="Modal" layer="dialog" at="500 500" size="50 50" modal="true" hidden="true" OnClick="Note"/>
          <Frame layer="hud" fill="0">
            <Button name="Held" size="100 100" OnMouseDownUpdate="NoteSeconds" OnClick="Note"/>
            <Texture size="100 100" style="panel"/>
            <Check name="Switch" at="100 0" size="100 100" OnClick="NoteChecked"/>
          </Frame>)");
  input().press({50, 50});
  toolkit->tick(0.3);
  toolkit->tick(0.3);
  input().release(MouseButton::Left);
  // The texture lies over the button but takes no touches, so the press goes through. The held
  // handler gets the time since the press, 0.3 and then 0.6, rather than the tick's length.
  EXPECT_THAT(taken(), ElementsAre("0.30", "0.60", "Held"));

  tap({150, 50});
  tap({150, 50});
  EXPECT_THAT(taken(), ElementsAre("unchecked", "checked"));

  // This drag starts and ends on Held, yet it moved too far to be a click. The taps after it fail
  // for other reasons: one frame is disabled, the other is shut off by a modal frame elsewhere.
  drag({10, 10}, {90, 90});
  frame("Switch").Disable();
  tap({150, 50});
  frame("Modal").Show();
  tap({50, 50});
  EXPECT_THAT(taken(), IsEmpty());
  EXPECT_FALSE(input().reach(frame("Held")));
}

// The world behind the frames, noting what reaches it.
struct NotingBackdrop final : Backdrop {
  void paint(Canvas&) override {}
  void press(Point at, const Mouse&) override { ran.push_back(fmt::format("world {} {}", at.x, at.y)); }
  void drag(Point) override {}
  void release(Point, bool) override {}
  void wheel(double) override { ran.emplace_back("world wheel"); }
};

TEST_F(ToolkitTest, TouchesInTheBarsBesideTheScreenReachNothing) {
  load(R"(<Button name="Edge" layer="hud" fill="0" OnClick="Note"/>
          <Frame name="Modal" layer="dialog" anchor="center" size="50 50" modal="true" hidden="true" OnClick="Note"/>)");
  NotingBackdrop world;
  toolkit->setBackdrop(&world);
  frame("Edge").Hide();
  // The screen's far edges are exclusive: 1280 and 720 are already outside, while 0, 0 below is
  // inside.
  for (const Point bar : {Point{-1, 360}, Point{1280, 360}, Point{640, -20}, Point{640, 720}}) {
    tap(bar);
    input().wheel(1);
  }
  tap({0, 0});
  EXPECT_THAT(taken(), ElementsAre("world 0 0"));

  frame("Edge").Show();
  tap({-30, 100});
  frame("Modal").Show();
  tap({1300, 100});
  EXPECT_THAT(taken(), IsEmpty());
  // The world is a local that dies before the fixture's toolkit, so the toolkit must let go of it
  // here.
  toolkit->setBackdrop(nullptr);
}

// Each bar of a window of another shape shows the world, which takes its touches; no frame reaches into them.
TEST_F(ToolkitTest, TouchesInTheBarsOfAWiderWindowReachOnlyTheWorld) {
  load(R"(<Button name="Edge" layer="hud" fill="0" OnClick="Note"/>
          <Frame name="Modal" layer="dialog" anchor="center" size="50 50" modal="true" hidden="true" OnClick="Note"/>)");
  NotingBackdrop world;
  toolkit->setBackdrop(&world);
  // The window spans x from -160 up to but not including 1440, leaving a bar of 160 on each side
  // of the screen. Hence -160 and 1439 reach the world, and -161 and 1440 reach nothing.
  toolkit->setWindow({-160, 0, 1600, 720});
  for (const Point bar : {Point{-160, 360}, Point{-1, 0}, Point{1280, 719}, Point{1439, 360}}) tap(bar);
  // The wheel carries no point of its own and goes where the last tap left the pointer, here the
  // right bar.
  input().wheel(1);
  tap({-161, 360});
  tap({1440, 360});
  tap({640, 360});
  EXPECT_THAT(taken(), ElementsAre("world -160 360", "world -1 0", "world 1280 719", "world 1439 360",
                                   "world wheel", "Edge"));

  frame("Modal").Show();
  tap({-100, 100});
  input().wheel(1);
  EXPECT_THAT(taken(), IsEmpty());
  toolkit->setBackdrop(nullptr);
}

// A solid page over the whole screen hides the world beside it too: the bars' touches and wheel reach neither
// the world nor the page's handlers. A box in the middle, or a control over the whole screen, leaves them.
TEST_F(ToolkitTest, APageOverTheWholeScreenKeepsTheBarsFromTheWorld) {
  load(R"(<Button name="Edge" layer="hud" fill="0" OnClick="Note"/>
          <Frame name="Box" layer="screen" anchor="center" size="400 300" solid="true" OnClick="Note"/>
          <Frame name="Page" layer="screen" fill="0" solid="true" hidden="true" OnMouseDown="Note" OnClick="Note"
                 OnMouseWheel="Note" OnMouseEnter="Note"><Frame fill="0"/></Frame>)");
  NotingBackdrop world;
  toolkit->setBackdrop(&world);
  toolkit->setWindow({-160, -40, 1600, 800});
  const Point bars[] = {{-100, 360}, {1400, 100}, {640, -20}, {640, 750}};
  for (const Point bar : bars) tap(bar);
  EXPECT_THAT(taken(), ElementsAre("world -100 360", "world 1400 100", "world 640 -20", "world 640 750"));

  frame("Page").Show();
  for (const Point bar : bars) {
    tap(bar);
    input().wheel(1);
  }
  EXPECT_THAT(taken(), IsEmpty());
  tap({0, 0});
  // The single tap inside the screen gives three notes, for entering, pressing and clicking, which
  // shows that the page's handlers do work and were silent in the bars.
  EXPECT_THAT(taken(), ElementsAre("Page", "Page", "Page"));
  toolkit->setBackdrop(nullptr);
}

TEST_F(ToolkitTest, ListsScrollSwipeAndClip) {
  load(R"(<Scroll name="List" layer="hud" size="300 200"><Frame size="300 1000">
            <Frame name="Row{i}" size="300 100" repeat="10" step="0 100">
              <Button name="$parentUnder" size="100 100" OnClick="Note"/>
              <Scroll fill="0" swipe="100"><Frame fill="0"><Button name="$parentFace" fill="0" OnClick="Note"/></Frame></Scroll>
            </Frame>
          </Frame></Scroll>)");
  // Row 3 reaches down to here, but the list ends at 200 and clips it.
  tap({50, 250});
  drag({50, 190}, {50, 40});
  EXPECT_THAT(taken(), IsEmpty());
  // The drag scrolls by 190 - 40 = 150, leaving 1000 - 200 - 150 = 650, and isn't taken for a
  // click on the row where it began.
  EXPECT_EQ(frame("List").getCanMoveBottomDistance(), 650);

  // At a scroll of 150 this point is 250 down the plane, in row 3. Its face covers the button
  // until the sideways drag of 70 carries the face clear of x = 50.
  tap({50, 100});
  drag({50, 100}, {120, 100});
  tap({50, 100});
  EXPECT_THAT(taken(), ElementsAre("Row3Face", "Row3Under"));

  // Row 10 begins at 900, far out of view, and its button lies under a face. So reach() does more
  // than look up a point: it brings the frame to where a tap can hit it.
  tap(input().reach(frame("Row10Under")).value());
  EXPECT_THAT(taken(), ElementsAre("Row10Under"));
  frame("List").plane()->SetSize(300, 250);
  // A shorter plane pulls the scroll back to the most it now allows, 250 - 200 = 50.
  EXPECT_EQ(frame("List").getCanMoveTopDistance(), 50);

  // Switching off the list silences the rows inside it as well.
  frame("List").setDealMsg(false);
  tap({250, 100});
  EXPECT_THAT(taken(), IsEmpty());
}

TEST_F(ToolkitTest, SliderFollowsThePointerInSteps) {
  load(
      R"(<Slider name="Volume" layer="hud" at="100 0" size="200 20" max="10" valueStep="2" OnValueChanged="Note"/>)");
  drag({100, 10}, {215, 300});
  // The pointer is 115 of 200 along, or 5.75 of 10, which settles on the step 6. It has left the
  // slider by then, at y = 300, but the slider still follows.
  EXPECT_EQ(frame("Volume").GetValue(), 6);
  drag({200, 10}, {900, 10});
  EXPECT_EQ(frame("Volume").GetValue(), 10);
  // One note for each drag: a press or release that leaves the value as it is adds none.
  EXPECT_THAT(taken(), ElementsAre("Volume", "Volume"));
}

TEST_F(ToolkitTest, EditBoxWorksInCharacters) {
  load(
      R"(<Edit name="Box" layer="hud" size="200 50" maxLength="4" OnEnterPressed="Note" OnFocusLost="Note"/>)");
  tap({10, 10});
  input().insertText("甲乙🙂丙丁");
  // The limit of 4 has dropped the fifth character. Left and Backspace then remove the emoji
  // whole, though it is four bytes, and Home and Delete remove the first character, leaving "乙丙".
  for (const char* key : {"Left", "Backspace", "Home", "Delete"}) input().editKey(key);
  input().insertText("a\n");
  EXPECT_EQ(frame("Box").GetText(), "a乙丙");

  input().compose("ni");
  // While a composition is open, these keys belong to it: they are taken, but neither enters the
  // text nor gives up the focus.
  EXPECT_TRUE(input().editKey("Enter"));
  EXPECT_TRUE(input().editKey("Escape"));
  EXPECT_THAT(taken(), IsEmpty());
  input().insertText("你");
  EXPECT_EQ(frame("Box").GetText(), "a你乙丙");

  frame("Box").extras().editor.password = true;
  EXPECT_EQ(frame("Box").displayedText(), "****");
  frame("Box").Hide();
  // Hiding the box doesn't itself end the editing; this call does, after which keys find no taker.
  input().dropHidden();
  EXPECT_THAT(taken(), ElementsAre("Box"));
  EXPECT_FALSE(input().editKey("E"));
}

TEST_F(ToolkitTest, TextViewKeepsOnlyItsLatestParagraphs) {
  load(R"(<Text name="Chat" layer="hud" size="400 100" wrap="true" lineHeight="30"/>)");
  for (int i = 0; i < 1000; ++i) frame("Chat").AddText(fmt::format("#cff0000line#n {}", i), kWhite);
  EXPECT_EQ(frame("Chat").GetTextLines(), 100);
  EXPECT_TRUE(frame("Chat").displayedText().starts_with("line 900\nline 901"));
  frame("Chat").SetDispPos(500);
  // Three whole lines of 30 fit into 100, so the last start is 100 - 3 = 97, and 500 is held to
  // that.
  EXPECT_EQ(frame("Chat").GetStartDispPos(), 97);
}

TEST_F(ToolkitTest, MissingFramesAndStylesAreErrors) {
  load(R"(<Texture name="Mark" layer="hud"/>)");
  Frame* inert = toolkit->reportMissingFrame("Nobody");
  inert->Show();
  inert->SetText("harmless");
  EXPECT_FALSE(inert->IsShown());
  frame("Mark").SetTexture("ui/unknown.png");
  toolkit->checkStyles();
  EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("Nobody"), HasSubstr("ui/unknown.png")));
}

TEST(Markup, OnlyWholeCodesAreRemoved) {
  // A colour code needs six hex digits. A minus sign is no digit, and "中文" is six bytes long but
  // holds none. In "##n" the first # stands alone and stays.
  const std::pair<std::string, std::string> cases[] = {{"a#cFF00aab#nc", "abc"},   {"#c12", "#c12"},
                                                       {"#c12345g#", "#c12345g#"}, {"##n#c000000", "#"},
                                                       {"#c-12345", "#c-12345"},   {"#c中文", "#c中文"}};
  for (const auto& [text, plain] : cases) EXPECT_EQ(StripMarkup(text), plain);
}

// Inside a text of ours, what a player typed shows as typed and in our colour, whatever it holds and whatever
// follows it.
TEST(Markup, LiteralTextKeepsItsCodesFromWorking) {
  constexpr Color kOurs{1, 2, 3};
  // Each control or line-breaking character turns into one space however many bytes it has, and
  // each invalid byte into one question mark. The split literals keep "\x85" from taking in the
  // "c" after it.
  const std::pair<std::string, std::string> cases[] = {
      {"你好\n#c64de32小探险家：#n来", "你好 #c64de32小探险家：#n来"},
      {"#A003[#Lx@@@#n]", "#A003[#Lx@@@#n]"},
      {"a\tb\r\x7f\xc2\x85"
       "c\u2028d\u202e"
       "e",
       "a b   c d e"},
      {"\xff#\xe4\xbd", "?#??"},
      {"#c12345", "#c12345"},
      {"@@", "@@"}};
  const struct {
    // What follows could complete a code: "#c12345" and a "6" would make a whole colour, and "@@"
    // could run into the closing "@@@".
    std::string before, after, drawnAfter;
  } around[] = {
      {ColorCode(kOurs), "6#n", "6"}, {ColorCode(kOurs), "n#n", "n"}, {ColorCode(kOurs) + "#L", "@@@", ""}};
  for (const auto& [typed, shown] : cases) {
    for (const auto& [before, after, drawnAfter] : around) {
      const std::string text = before + LiteralText(typed) + after;
      std::string drawn;
      for (const TextRun& run : ParseMarkup(text)) {
        // A typed colour would change this, and a typed "#n" would end our colour for the rest.
        EXPECT_EQ(run.color, kOurs) << typed;
        drawn += run.text;
      }
      EXPECT_EQ(drawn, shown + drawnAfter) << typed << after;
    }
  }
}

}  // namespace
}  // namespace vorn::standin
