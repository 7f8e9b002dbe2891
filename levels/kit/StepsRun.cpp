#include "levels/kit/StepsRun.h"

#include "engine/core/log.h"

namespace fl::kit {

bool StepsRun::first(const std::string& step) {
    if (m_ran.insert(step).second) {
        log::info("{}: {}", m_who, step);
        return true;
    }
    log::info("{}: {} has already run; ignored", m_who, step);
    return false;
}

}  // namespace fl::kit
