/*
 * Drives the dialogue panel as a player would: open a line, let it settle, press buttons, then
 * compare what is shown with the callbacks recorded. Rows are added before Init(), and their order
 * matters, because an answer without a usable next key leads to the following row of the same
 * conversation. The recorded answers and the recorded endings together show the path taken. The
 * later tests use the plain fixture and vary the typing, the answer list and the animation clips.
 */
#include <gtest/gtest.h>

#include "tests/framework/dialogue/DialogueFixture.h"

namespace dialogue_test {
namespace {

// A question with four answers that reach the same ending by different routes. Rows without a next
// key run on in table order: after, n1, y1.
struct BranchFixture : DialogueFixture {
    BranchFixture() {
        AddRow(Row("q1", "hero",
                   {Answer("yes", "y1", "cbYes"), Answer("no", "n1", "cbNo"), Answer("maybe", "", "cbMaybe"),
                    Answer("no", "ghost", "cbGhost")}));
        // A single answer with blank text is a plain line: it shows the main button instead of an
        // answer list.
        AddRow(Row("after", "sage", {Answer("")}));
        AddRow(Row("n1", "sage", {Answer("")}));
        AddRow(Row("y1", "hero", {Answer("")}));
        AddRow(Row("other", "hero", {Answer("")}, "NextTalk"));  // another conversation: not a next row
        Init();
    }
};

TEST_F(BranchFixture, ScriptedClicksFollowTheBranchesToTheEnd) {
    struct Case {
        int answer;
        std::vector<std::string> path;  // rows shown after the answer, continue pressed on each
        // Each entry reads row, answer index, callback and next row. "q1:1:cbNo>n1" is the second
        // answer of q1 leading to n1; -1 means the main button was pressed, and none means no row
        // follows.
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {0, {"y1"}, {"q1:0:cbYes>y1", "y1:-1:>none"}},
        {1, {"n1", "y1"}, {"q1:1:cbNo>n1", "n1:-1:>y1", "y1:-1:>none"}},
        {2, {"after", "n1", "y1"}, {"q1:2:cbMaybe>after", "after:-1:>n1", "n1:-1:>y1", "y1:-1:>none"}},
        // A next-row key the table lacks falls back to the table's next row.
        {3, {"after", "n1", "y1"}, {"q1:3:cbGhost>after", "after:-1:>n1", "n1:-1:>y1", "y1:-1:>none"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // One fixture serves all four cases, so the records of the previous run have to go first.
        answers.clear();
        dones.clear();
        engine::LogCapture log;
        Open("q1");
        Settle();
        ASSERT_EQ(Shown(), "q1");
        EXPECT_EQ(ShownButtons(), 4);
        // The main button is hidden while answers are offered, so the question cannot be passed
        // without choosing.
        EXPECT_FALSE(adapter->mainBtnObj->ActiveSelf());
        EXPECT_EQ(buttons[1]->GetPropertyAdapter()->tmp->GetText(), "No");
        buttons[c.answer]->CallBtn_Func();
        for (const std::string& row : c.path) {
            Settle();
            EXPECT_EQ(Shown(), row);
            EXPECT_EQ(Desc(), "Line " + row);
            EXPECT_TRUE(adapter->mainBtnObj->ActiveSelf());
            EXPECT_EQ(ShownButtons(), 0);
            // Checked before the press: the end may be reported only by the press on the last row,
            // not on arriving there.
            EXPECT_TRUE(dones.empty());
            panel->CallBtn_Main_Func();
        }
        EXPECT_EQ(answers, c.heard);
        // Each route ends at y1, because the row after it in the table belongs to another
        // conversation.
        EXPECT_EQ(dones, std::vector<std::string>{"y1/G"});
        EXPECT_EQ(Shown(), "closed");
        EXPECT_FALSE(adapter->groupObj->ActiveSelf());
        // The unknown key is logged when its answer is chosen, not when the question is merely
        // shown.
        EXPECT_EQ(log.Contains("'ghost'"), c.answer == 3);
    }
}

TEST_F(BranchFixture, AnAnswerCallbackSayingNoKeepsThePanelOnItsLine) {
    Open("q1");
    Settle();
    // The callback now refuses. It is still called, with the next row already worked out, but the
    // panel neither moves on nor closes.
    answerResult = false;
    buttons[0]->CallBtn_Func();
    Settle();
    EXPECT_EQ(Shown(), "q1");
    EXPECT_TRUE(adapter->groupObj->ActiveSelf());
    EXPECT_EQ(answers, std::vector<std::string>{"q1:0:cbYes>y1"});
    EXPECT_TRUE(dones.empty());
}

TEST_F(BranchFixture, ASkipEndsTheDialogueAtOnce) {
    // This line has rows after it, so ending here shows that a skip does not walk through the
    // rest.
    Open("after");
    Settle();
    panel->CallBtn_DialSkip_Func();
    EXPECT_EQ(dones, std::vector<std::string>{"after/G"});
    EXPECT_EQ(Shown(), "closed");
}

TEST_F(BranchFixture, AnUnknownLineOpensNothingAndSaysWhichKey) {
    engine::LogCapture log;
    Open("nowhere");
    EXPECT_EQ(Shown(), "closed");
    EXPECT_FALSE(adapter->groupObj->ActiveSelf());
    EXPECT_TRUE(log.Contains("no line 'nowhere'"));
    // Without a table the message differs from that of an unknown key, so the two causes can be
    // told apart in the log.
    manager->hasTable = false;
    Open("q1");
    EXPECT_EQ(Shown(), "closed");
    EXPECT_TRUE(log.Contains("no dialogue table to look up the line 'q1'"));
}

TEST_F(DialogueFixture, TextIsTypedOneCharacterPerIntervalThenShownPlain) {
    panel->texts["desc_t"] = "가나다ab";  // five characters, three of them two-byte wide in UTF-8
    AddRow(Row("t", "hero", {Answer("")}));
    Init();
    // Five characters at three frames each take about 15 frames, so the 30 frames below cover the
    // whole text.
    panel->interval = 0.05f;  // three frames of 1/60 s
    std::vector<std::string> seen;
    Open("t");
    for (int frame = 0; frame < 30; ++frame) {
        // Stores a text only when it changes, so the list holds one entry per typed character.
        // Comparing whole strings also catches a cut in the middle of a character.
        if (seen.empty() || seen.back() != Desc()) seen.push_back(Desc());
        loop.Step();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "가", "가나", "가나다", "가나다a", "가나다ab"}));
    EXPECT_FALSE(panel->IsTyping());
}

TEST_F(DialogueFixture, APressWhileTypingCompletesTheTextAndTheNextOneAnswers) {
    AddRow(Row("t", "hero", {Answer("")}));
    AddRow(Row("u", "hero", {Answer("")}));
    panel->texts["desc_t"] = "A longer line of text";
    Init();
    Open("t");
    loop.StepFrames(3);
    ASSERT_TRUE(panel->IsTyping());
    EXPECT_LT(Desc().size(), panel->texts["desc_t"].size());
    // The first press is spent on finishing the text: it must not answer, so the row stays at t.
    // The second press, once typing is over, answers and moves on to u.
    panel->CallBtn_Main_Func();
    loop.Step();
    EXPECT_EQ(Desc(), "A longer line of text");
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Shown(), "t");
    panel->CallBtn_Main_Func();
    EXPECT_EQ(answers, std::vector<std::string>{"t:-1:>u"});
    EXPECT_EQ(Shown(), "u");
}

TEST_F(DialogueFixture, TheAnswerListIsSizedToTheAnswersShown) {
    struct Case {
        int answers;
        float height;
    };
    for (Case c : {Case{1, 150}, Case{3, 450}, Case{4, 600}}) {
        std::vector<D::DialogueAnswer_C> list;
        for (int i = 0; i < c.answers; ++i) list.push_back(Answer("yes", "", "a" + std::to_string(i)));
        // The table is replaced for each count, and Init() runs again before the row is opened.
        manager->table.rowArr.clear();
        AddRow(Row("r", "hero", list));
        Init();
        Open("r");
        EXPECT_EQ(ShownButtons(), c.answers);
        // The height is 150 per shown answer, so 3 give 450 and 4 give 600, while the width stays
        // at 600. Even a single answer uses the list when its text is not blank.
        EXPECT_FLOAT_EQ(adapter->btnGroupRtrf->SizeDelta().y, c.height);
        EXPECT_FLOAT_EQ(adapter->btnGroupRtrf->SizeDelta().x, 600);
        EXPECT_FALSE(adapter->mainBtnObj->ActiveSelf());
    }
}

TEST_F(DialogueFixture, TheSpeakerClipFollowsWhoSpeaksAndTheDimFollowsTheLine) {
    auto clip = [](const char* name) {
        auto c = std::make_shared<engine::AnimationClip>(name, 0.2f);
        return c;
    };
    auto* an = adapter->groupObj->AddComponent<engine::Animation>();
    // Switched off so that a playing clip must have been started by the panel.
    an->playAutomatically = false;
    adapter->anim = an;
    adapter->startAniClip = clip("start");
    adapter->newSpeakerAniClip = clip("new");
    adapter->repeatAniClip = clip("repeat");
    AddRow(Row("a", "hero", {Answer("")}));
    AddRow(Row("b", "hero", {Answer("")}));
    AddRow(Row("c", "sage", {Answer("")}));
    AddRow(Row("d", "nobody", {Answer("")}));
    // Index 2 is row c, the only line that turns the dim off. The dim has to return on d.
    manager->table.rowArr[2].isDimOff = true;
    Init();
    struct Step {
        const char* clip;
        TestSpeaker* speaker;
        bool dim;
    };
    // Row a opens the panel, b keeps the speaker and c changes it. Row d names an unknown speaker,
    // so no clip plays and sage remains the current speaker.
    const Step steps[] = {{"start", hero, true}, {"repeat", hero, true}, {"new", sage, false}, {nullptr, sage, true}};
    Open("a");
    for (const Step& s : steps) {
        SCOPED_TRACE(Shown());
        if (s.clip) {
            ASSERT_TRUE(an->IsPlaying());
            EXPECT_TRUE(an->IsPlaying(s.clip));
        } else {
            EXPECT_FALSE(an->IsPlaying()) << "an unknown speaker plays no clip";
        }
        EXPECT_EQ(panel->GetCurrentSpeaker(), s.speaker);
        EXPECT_TRUE(s.speaker->gameObject()->ActiveSelf());
        EXPECT_EQ(adapter->dimObj->ActiveSelf(), s.dim);
        // A press while the clip plays is ignored.
        const std::string before = Shown();
        panel->CallBtn_Main_Func();
        EXPECT_EQ(Shown(), before);
        // Lets the clip and the typing end, so the next press advances the dialogue.
        Settle();
        panel->CallBtn_Main_Func();
    }
    // Once for each of the hero's two lines, a and b.
    EXPECT_EQ(hero->triggers, (std::vector<std::string>{"talk", "talk"}));
    // Without a closing clip the opening clip plays backwards, and its event closes the panel.
    EXPECT_TRUE(an->IsPlaying("start"));
    // A negative speed tells the closing run from the opening, since both use the clip named
    // start.
    EXPECT_LT((*an)["start"]->Speed(), 0);
    EXPECT_TRUE(dones.empty());
    // Two events are needed: the first counts for the opening and the second closes the panel, so
    // the ending is recorded once.
    panel->OnAniEvent_Func();
    panel->OnAniEvent_Func();
    EXPECT_EQ(dones, std::vector<std::string>{"d/G"});
}

TEST_F(DialogueFixture, ClosingWithAClipWaitsForItsEvent) {
    auto* an = adapter->groupObj->AddComponent<engine::Animation>();
    an->playAutomatically = false;
    adapter->anim = an;
    // A closing clip of its own, so the panel need not play the opening backwards.
    adapter->doneAniClip = std::make_shared<engine::AnimationClip>("done", 0.2f);
    AddRow(Row("a", "hero", {Answer("")}));
    Init();
    Open("a");
    Settle();
    panel->CallBtn_Main_Func();
    EXPECT_TRUE(an->IsPlaying("done"));
    // The group must stay active while the clip runs, since it carries the animation. The ending
    // is likewise held back until the closing event.
    EXPECT_TRUE(adapter->groupObj->ActiveSelf());
    EXPECT_TRUE(dones.empty());
    panel->OnAniEvent_Func();  // the opening's event, already played in a real clip
    EXPECT_TRUE(dones.empty());
    panel->OnAniEvent_Func();  // the closing's
    EXPECT_EQ(dones, std::vector<std::string>{"a/G"});
    EXPECT_FALSE(adapter->groupObj->ActiveSelf());
}

}  // namespace
}  // namespace dialogue_test
