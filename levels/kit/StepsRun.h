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
    // `who` names the level in the log lines ("Lv5_2GameManager: ShowLanGan").
    explicit StepsRun(std::string who) : m_who(std::move(who)) {}

    // True the first time `step` is asked for (logged "<who>: <step>");
    // false after, with a log line saying it is ignored.
    bool first(const std::string& step);
    bool hasRun(const std::string& step) const { return m_ran.count(step) > 0; }

private:
    std::string m_who;
    std::set<std::string> m_ran;
};

}  // namespace fl::kit
