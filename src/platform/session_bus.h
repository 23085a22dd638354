// With no session bus to talk to, D-Bus clients (SDL, Qt) try to start one through dbus-launch,
// which forks the game twice at start-up for nothing. This tells them at once that there is none.
#pragma once

namespace boxyard {

// Call first thing in main, before any thread starts: it may set DBUS_SESSION_BUS_ADDRESS.
void declineAbsentSessionBus();

}  // namespace boxyard
