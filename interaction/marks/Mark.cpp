#include "interaction/marks/Mark.h"

namespace fl {

FL_REGISTER_COMPONENT(Mark) {}

}  // namespace fl
