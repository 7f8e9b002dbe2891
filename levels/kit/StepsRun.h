#pragma once
// Which named steps of a level have run, so that each runs once: a second
// message for a step (a second tap on a button, a late delayed call) is
// logged and ignored, and the level stores and celebrates once.
//
//   if (!m_steps.first("ShowLanGan")) return;
#include <set>
#include <string>

namespace fl::kit {

class StepsRun {
public:
    // How a level's log names its steps: Named, "<who>: <step>" and a line
    // for each repeat ignored; Numbered, "<who> step <step>" and repeats
    // ignored without a line.
    enum class Wording { Named, Numbered };

    // `who` names the level in the log lines ("Lv5_2GameManager: ShowLanGan",
    // "Lv5 step Play").
    explicit StepsRun(std::string who, Wording wording = Wording::Named)
        : m_who(std::move(who)), m_wording(wording) {}

    // True the first time `step` is asked for (logged); false after.
    bool first(const std::string& step);
    bool hasRun(const std::string& step) const { return m_ran.count(step) > 0; }

private:
    std::string m_who;
    Wording m_wording;
    std::set<std::string> m_ran;
};

}  // namespace fl::kit
