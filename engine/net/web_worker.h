#pragma once
// The thread that runs web transfers (engine-internal): one libcurl multi
// handle driving every running transfer. Finished results are posted to
// fl::main_queue; the worker never touches a Request's result itself.
#include "engine/net/transfer.h"
#include "engine/net/web.h"

#include <memory>

namespace fl::web::detail {

// Hands a transfer to the worker, starting the worker if needed.
void submit(RequestPtr request, TransferSetup setup);

// Makes the worker look at its transfers now (after a cancel).
void wakeWorker();

// Stops the worker and drops its transfers; a later submit starts a new one.
void stopWorker();

// Completing a request on the main thread.
struct RequestAccess {
    // Stores the result and marks the request done, unless it was cancelled.
    static void complete(Request& request, Result result);
    // Runs the callback once (never after cancel), then lets it go.
    static void runCallback(Request& request);
};

}  // namespace fl::web::detail
