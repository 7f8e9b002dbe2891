/*
 * Registers the abstract painting interface as a component; its behaviour comes from deriving
 * adapters.
 */
#include "dressup/controller/PictureReveal.h"

namespace fl {

FL_REGISTER_COMPONENT(PictureReveal) {}

}  // namespace fl
