#include "tests/dressup/house_fixture.h"

namespace fltest {

FL_REGISTER_COMPONENT(TestPicture) {}
FL_REGISTER_COMPONENT(TestZoom) {
    t.op("ToZoom", &TestZoom::ToZoom);
    t.op("ToNormal", &TestZoom::ToNormal);
}
FL_REGISTER_COMPONENT(TestFinishListener) { t.op("Select", &TestFinishListener::Select); }

}  // namespace fltest
