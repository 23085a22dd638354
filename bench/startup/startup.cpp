// Start-up time and memory of the game against a bare Qt window of the same size. Starts a
// private Xvfb, then runs the two programs alternately, after one warm-up run each: the time
// from exec to the first map of a top-level window, and 3 s after that map (a tune is playing
// by then) the resident memory, the anonymous part of it, the peak, and the shared libraries
// mapped. The game runs in a copy of the built game folder, on SDL's dummy audio driver unless
// SDL_AUDIODRIVER says otherwise; every other variable of the environment passes through.
//
// Usage: bench_startup [runs] [--game PROGRAM] [--bare PROGRAM] [--data SHARE_DIR]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr auto MapTimeout = std::chrono::seconds(30);
constexpr auto Settle = std::chrono::seconds(3);
// After a program ends, the kernel and the X server are still giving its memory and windows
// back for a while: the next run waits, so neither program pays for the other's exit.
constexpr auto Rest = std::chrono::seconds(1);

struct Sample {
  double mapMs = 0;
  double rssMiB = 0;
  double anonMiB = 0;
  double peakMiB = 0;
  double libraries = 0;
};

struct Program {
  std::string label;
  std::string path;
  std::vector<Sample> samples;
};

void quiet() {
  const int null = open("/dev/null", O_WRONLY);
  if (null < 0) return;
  dup2(null, STDOUT_FILENO);
  dup2(null, STDERR_FILENO);
  close(null);
}

// Starts Xvfb on a display it picks itself; fills `display` and returns its pid, or -1.
pid_t startXvfb(std::string& display) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    quiet();
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (pid < 0 || number.empty()) return -1;
  display = ":" + number;
  return pid;
}

void stop(pid_t pid) {
  kill(pid, SIGTERM);
  const auto deadline = Clock::now() + std::chrono::seconds(3);
  while (Clock::now() < deadline) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// A value in kB from /proc/PID/status, in MiB; -1 when the line is missing.
double statusMiB(pid_t pid, const std::string& key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key + ":", 0) == 0) {
      return std::strtod(line.c_str() + key.size() + 1, nullptr) / 1024.0;
    }
  }
  return -1;
}

int sharedLibraries(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
  std::set<std::string> files;
  std::string line;
  while (std::getline(in, line)) {
    const auto slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string file = line.substr(slash);
    if (file.find(".so") != std::string::npos) files.insert(file);
  }
  return static_cast<int>(files.size());
}

void drain(xcb_connection_t* x) {
  while (xcb_generic_event_t* event = xcb_poll_for_event(x)) std::free(event);
}

// Waits for a top-level window to be mapped; false on timeout or a lost connection.
bool waitForMap(xcb_connection_t* x, Clock::time_point deadline) {
  pollfd watch{xcb_get_file_descriptor(x), POLLIN, 0};
  while (Clock::now() < deadline) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                          reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect == 0;
      std::free(event);
      if (mapped) return true;
    }
    if (xcb_connection_has_error(x) != 0) return false;
    poll(&watch, 1, 20);
  }
  return false;
}

bool runOnce(xcb_connection_t* x, const std::string& display, const fs::path& folder,
             Program& program, bool keep) {
  std::this_thread::sleep_for(Rest);
  drain(x);
  const auto started = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    quiet();
    execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid < 0) return false;
  if (!waitForMap(x, started + MapTimeout)) {
    std::fprintf(stderr, "%s: no window within %lld s\n", program.label.c_str(),
                 static_cast<long long>(MapTimeout.count()));
    stop(pid);
    return false;
  }
  const auto mapped = Clock::now();
  std::this_thread::sleep_for(Settle);
  if (waitpid(pid, nullptr, WNOHANG) == pid) {
    std::fprintf(stderr, "%s: ended before it was measured\n", program.label.c_str());
    return false;
  }
  Sample sample;
  sample.mapMs = std::chrono::duration<double, std::milli>(mapped - started).count();
  sample.rssMiB = statusMiB(pid, "VmRSS");
  sample.anonMiB = statusMiB(pid, "RssAnon");
  sample.peakMiB = statusMiB(pid, "VmHWM");
  sample.libraries = sharedLibraries(pid);
  stop(pid);
  if (keep) program.samples.push_back(sample);
  return true;
}

double median(const std::vector<Sample>& samples, double Sample::*field) {
  std::vector<double> values;
  values.reserve(samples.size());
  for (const Sample& s : samples) values.push_back(s.*field);
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void report(const Program& p) {
  const auto [low, high] =
      std::minmax_element(p.samples.begin(), p.samples.end(),
                          [](const Sample& a, const Sample& b) { return a.mapMs < b.mapMs; });
  std::printf("%-12s %8.1f  %7.1f-%-7.1f %8.1f %8.1f %8.1f %6.0f\n", p.label.c_str(),
              median(p.samples, &Sample::mapMs), low->mapMs, high->mapMs,
              median(p.samples, &Sample::rssMiB), median(p.samples, &Sample::anonMiB),
              median(p.samples, &Sample::peakMiB), median(p.samples, &Sample::libraries));
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  Program bare{"bare window", BOXYARD_BARE, {}};
  Program game{"boxyard", BOXYARD_GAME, {}};
  fs::path data = BOXYARD_SHARE_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 < argc && arg == "--game") {
      game.path = argv[++i];
    } else if (i + 1 < argc && arg == "--bare") {
      bare.path = argv[++i];
    } else if (i + 1 < argc && arg == "--data") {
      data = argv[++i];
    } else if (std::atoi(arg.c_str()) > 0) {
      runs = std::atoi(arg.c_str());
    } else {
      std::fprintf(stderr,
                   "usage: %s [runs] [--game PROGRAM] [--bare PROGRAM] [--data SHARE_DIR]\n",
                   argv[0]);
      return 2;
    }
  }

  // The programs run in the game folder, so relative names must not depend on it.
  game.path = fs::absolute(game.path);
  bare.path = fs::absolute(bare.path);
  char folderName[] = "/tmp/boxyard-startup-XXXXXX";
  if (mkdtemp(folderName) == nullptr) return 1;
  const fs::path folder = folderName;
  std::error_code error;
  for (const char* sub : {"DATA", "BMP", "SOUND"}) {
    fs::copy(data / sub, folder / sub, fs::copy_options::recursive, error);
    if (error) {
      std::fprintf(stderr, "cannot copy %s: %s\n", (data / sub).c_str(), error.message().c_str());
      fs::remove_all(folder);
      return 1;
    }
  }

  std::string display;
  const pid_t xvfb = startXvfb(display);
  if (xvfb < 0) {
    std::fprintf(stderr, "cannot start Xvfb (apt-get install xvfb)\n");
    fs::remove_all(folder);
    return 1;
  }
  xcb_connection_t* x = xcb_connect(display.c_str(), nullptr);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  std::printf("%d runs each after a warm-up, alternating, on Xvfb %s\n", runs, display.c_str());
  bool ok = runOnce(x, display, folder, bare, false) && runOnce(x, display, folder, game, false);
  for (int run = 0; ok && run < runs; ++run) {
    ok = runOnce(x, display, folder, bare, true) && runOnce(x, display, folder, game, true);
  }
  xcb_disconnect(x);
  stop(xvfb);
  fs::remove_all(folder);
  if (!ok) return 1;

  std::printf("%-12s %8s  %-15s %8s %8s %8s %6s\n", "program", "map ms", "(min-max)", "RSS MiB",
              "anon MiB", "peak MiB", "libs");
  report(bare);
  report(game);
  std::printf("time to window: boxyard / bare window = %.2f\n",
              median(game.samples, &Sample::mapMs) / median(bare.samples, &Sample::mapMs));
  return 0;
}
