// The level's tasks: up to four goals read from levels_task when a level
// starts, counted from the board's task events. For now the panel shows
// nothing; it keeps the goals and says when the required ones are done.
#pragma once

namespace game {

const int kTaskSlots = 4;

struct TaskSlot {
    bool active = false;
    bool optional = false;
    int type = 0;    // TaskType
    int target = 0;
    int param = 0;   // colour of a chip task, hero of a hero task
};

class TaskPanelModule {
public:
    // Reads the current level's tasks into the four slots; a task without
    // its own target takes the board's count of its kind.
    void LoadLevelTasks();
    void OnEvent(int type, int amount, int extra);
    bool HasOpenTask(int type, int extra) const;
    int GetRemaining(int type, int extra) const;
    bool AreRequiredDone() const;
    void CompleteMonolithTasks();
    // The count a slot has reached.
    int Done(const TaskSlot& slot) const;

    TaskSlot slots[kTaskSlots];
    int totals[16] = {};         // by TaskType
    int colour_totals[16] = {};  // chip tasks by colour
    int hero_totals[8] = {};     // hero tasks by hero
    // Every required task is done: the level is won.
    bool won = false;

private:
    bool IsDone(const TaskSlot& slot) const { return Done(slot) >= slot.target; }
    void CheckWin();
};

extern TaskPanelModule TaskPanel;

}  // namespace game
