/*
 * The set insert both tests and records a step, so a step counts as run from the moment it is
 * asked for.
 */
#include "levels/kit/StepsRun.h"

#include "engine/core/log.h"

namespace fl::kit {

bool StepsRun::first(const std::string& step) {
    const bool named = m_wording == Wording::Named;
    if (m_ran.insert(step).second) {
        if (named) log::info("{}: {}", m_who, step);
        else log::info("{} step {}", m_who, step);
        return true;
    }
    if (named) log::info("{}: {} has already run; ignored", m_who, step);
    return false;
}

}  // namespace fl::kit
