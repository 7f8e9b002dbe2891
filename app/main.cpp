#include "engine/core/log.h"

int main(int argc, char** argv) {
    fl::log::info("fairyland starting");
    return 0;
}
