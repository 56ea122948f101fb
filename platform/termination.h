// A session that ends by signal (SIGTERM from a logout or a service manager, SIGHUP when its
// terminal goes, SIGINT) ends the clock the regular way, so that the end-of-program work runs.
#pragma once

namespace tesmira {

// Makes those signals quit the application's event loop. Call once, after the application exists.
void QuitOnTerminationSignals();

} // namespace tesmira
