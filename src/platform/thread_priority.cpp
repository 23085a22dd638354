#include "platform/thread_priority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace boxyard {

void giveWayToForeground() {
  // On Linux a thread has a nice value of its own. A thread may always lower its priority; when
  // it cannot, it works on at the one it has.
  constexpr int Nice = 10;
  const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
  (void)::setpriority(PRIO_PROCESS, thread, Nice);
}

}  // namespace boxyard
