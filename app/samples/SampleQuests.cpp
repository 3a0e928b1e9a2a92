/*
 * Connects the rows of a quest board to the quest system, which sees a row through two adapters: a
 * read-only definition and a user record whose setter stores the value and redraws the row. Start
 * activates the system with the board as its data source, then registers the rows. A button then
 * reports a condition and an amount, and progress notices come back through the subscribed
 * callback. Both adapters look into rowArr, so its rows must keep their number and order after
 * Start.
 */
#include "SampleQuests.h"

#include <algorithm>

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace samples {

using Brindle::Extras::QuestStackType;

class SampleQuestBoard::Definition : public SampleQuests::IQuestData {
public:
    explicit Definition(const SampleQuestRow& row) : row_(row) {}
    const std::string& Key() const { return row_.key; }
    std::string GetConditionType() const override { return row_.conditionType; }
    int GetGoalValue() const override { return row_.goal; }
    QuestStackType GetQuestStackType() const override { return row_.stackType; }

private:
    // A reference into rowArr, not a copy: growing the vector after Start would leave it dangling.
    const SampleQuestRow& row_;
};

// The user's record of one quest: the row's stored value, redrawn on each change.
class SampleQuestBoard::UserQuest : public SampleQuests::IUesrQuestData {
public:
    UserQuest(SampleQuestBoard& board, size_t index) : board_(board), index_(index) {}
    std::string GetQuestDataKey() const override { return board_.rowArr[index_].key; }
    int GetCurrentValue() const override { return board_.rowArr[index_].currentValue; }
    void SetCurrentValue_Func(int _currentValue, bool _isGoal) override {
        SampleQuestRow& row = board_.rowArr[index_];
        row.currentValue = _currentValue;
        board_.Redraw_Func(row, _isGoal);
    }

private:
    SampleQuestBoard& board_;
    size_t index_;
};

// Only "Level" has a constant value, and it needs the board reference; any other condition logs an
// error and measures as 0.
int SampleQuests::GetConstantCurrentValue_Func(const std::string& _conditionType, IQuestData&) {
    if (_conditionType == "Level" && board) return board->GetLevel();
    engine::Log::Error("SampleQuests: no constant value for condition '" + _conditionType + "'");
    return 0;
}

void SampleQuestBoard::Start() {
    SampleQuests* q = quests.Get();
    if (!q) {
        engine::Log::Error("SampleQuestBoard: no quest system");
        return;
    }
    q->Init_Func();
    q->Activate_Func(this);
    definitions.clear();
    for (size_t i = 0; i < rowArr.size(); ++i) {
        // The definition joins the list before its user record is registered, so a lookup by key
        // during SetQuest_Func already finds it.
        definitions.push_back(std::make_unique<Definition>(rowArr[i]));
        q->SetQuest_Func(rowArr[i].conditionType, std::make_shared<UserQuest>(*this, i));
        // Stored progress is drawn at once, with the same at-or-above test as IsGoal_Func, because
        // no progress call has happened yet.
        Redraw_Func(rowArr[i], rowArr[i].currentValue >= rowArr[i].goal);
    }
    // The callback captures this, so the board has to outlive the subscription.
    q->Subscribe_Progress_Func([this](bool _isGoal, int _value, int _goal) {
        if (engine::Text* t = noticeLabel.Get()) {
            t->SetText(engine::Format::Composite("진행 알림 Progress notice: {0} / {1}{2}", _value, _goal,
                                                 _isGoal ? " · 목표 달성 Goal reached" : ""));
        }
    });
    if (engine::Text* t = levelLabel.Get()) t->SetText(engine::Format::Composite("레벨 Level {0}", level));
}

// The pointer stays owned by definitions and is valid until Start clears the list. With duplicate
// keys the first row wins; an unknown key gives null.
SampleQuests::IQuestData* SampleQuestBoard::GetQuestData_Func(const std::string& _questDataKey) {
    for (const auto& d : definitions) {
        if (d->Key() == _questDataKey) return d.get();
    }
    return nullptr;
}

void SampleQuestBoard::Report(const std::string& _conditionType, int _value) {
    if (SampleQuests* q = quests.Get()) q->OnProgress_Func(_conditionType, _value);
}

void SampleQuestBoard::DefeatSlime_Func() { Report("Kill", 1); }

void SampleQuestBoard::PickGem_Func() { Report("Gem", 1); }

void SampleQuestBoard::LevelUp_Func() {
    ++level;
    if (engine::Text* t = levelLabel.Get()) t->SetText(engine::Format::Composite("레벨 Level {0}", level));
    // Constant quests measure from the level itself: nothing to add.
    Report("Level", 0);
}

void SampleQuestBoard::Redraw_Func(const SampleQuestRow& _row, bool _isGoal) {
    // Progress beyond the goal is cut for display only: 12 of 10 shows "10 / 10" and a full bar,
    // while the row still stores 12. At 3 of 10 the cast to float gives 0.3, where whole-number
    // division would give 0. A goal of 0 or less fills the bar instead of dividing by it.
    const int shown = std::min(_row.currentValue, _row.goal);
    if (engine::Image* f = _row.fill.Get())
        f->SetFillAmount(_row.goal > 0 ? static_cast<float>(shown) / _row.goal : 1.0f);
    if (engine::Text* t = _row.countLabel.Get()) {
        t->SetText(_isGoal ? engine::Format::Composite("{0} / {1} 완료 Done", shown, _row.goal)
                           : engine::Format::Composite("{0} / {1}", shown, _row.goal));
    }
    if (_isGoal) {
        if (engine::Image* r = _row.rowImage.Get()) r->SetColor(_row.doneColor);
    }
}

BRINDLE_REGISTER(SampleQuests)
BRINDLE_REGISTER(SampleQuestBoard)

}  // namespace samples
