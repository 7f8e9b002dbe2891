#include "interaction/info/DataInt.h"

namespace fl {

FL_REGISTER_COMPONENT(DataInt) {}

}  // namespace fl
