// Starts a program and times it to its first top-level window being mapped, as the X server sees
// it, then reports the program's peak memory. Polling for a window by name from outside adds tens
// of milliseconds of noise; the server's own MapNotify does not.
//
//     bench_map_timer [-s settle-ms] program [arguments...]
//
// Prints one line: the milliseconds from fork to the MapNotify, the peak RSS in KiB, and the
// milliseconds of CPU time the program's threads had used when the map was seen. On a busy
// machine the wall time waits for other processes, the CPU time much less. After the map the
// program is left to run for the settle time (default 300 ms, enough for its first paint) and is
// then ended with SIGTERM; the peak RSS is the one the kernel reports for the whole run. The X
// display is $DISPLAY; no window manager may run there (it would re-parent the window).
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs(void)
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Qt names the owning process of each of its windows in _NET_WM_PID.
bool ownedBy(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom, pid_t pid)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    const bool owned = reply && xcb_get_property_value_length(reply) == 4
                && *static_cast<const uint32_t*>(xcb_get_property_value(reply)) == uint32_t(pid);
    std::free(reply);
    return owned;
}

// The CPU time, in milliseconds, that all threads of a process have run so far.
double cpuMs(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/task", int(pid));
    DIR* tasks = opendir(path);
    if (!tasks)
        return -1;
    double total = 0;
    while (const dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        char statPath[sizeof path + sizeof task->d_name + 16];
        std::snprintf(statPath, sizeof statPath, "%s/%s/schedstat", path, task->d_name);
        if (FILE* stat = std::fopen(statPath, "r")) {
            unsigned long long runNs = 0;
            if (std::fscanf(stat, "%llu", &runNs) == 1)
                total += double(runNs) / 1e6;
            std::fclose(stat);
        }
    }
    closedir(tasks);
    return total;
}

void sleepMs(int ms)
{
    timespec t { ms / 1000, long(ms % 1000) * 1000000L };
    while (nanosleep(&t, &t) == -1 && errno == EINTR) {
    }
}

} // namespace

int main(int argc, char* argv[])
{
    int settleMs = 300;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "-s") == 0) {
        settleMs = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        fprintf(stderr, "usage: bench_map_timer [-s settle-ms] program [arguments...]\n");
        return 2;
    }

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "bench_map_timer: cannot open the display %s (xcb error %d)\n", getenv("DISPLAY"),
                xcb_connection_has_error(connection));
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = internAtom(connection, "_NET_WM_PID");
    // A round trip: the server has taken the event mask before the program can map anything.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        perror("bench_map_timer: fork");
        return 2;
    }
    if (pid == 0) {
        close(xcb_get_file_descriptor(connection));
        execvp(argv[first], argv + first);
        perror("bench_map_timer: exec");
        _exit(127);
    }

    double mappedAt = -1;
    double cpuAtMap = -1;
    const double deadline = start + 30000;
    while (mappedAt < 0 && nowMs() < deadline) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection))
                break;
            pollfd descriptor = { xcb_get_file_descriptor(connection), POLLIN, 0 };
            poll(&descriptor, 1, 50);
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                fprintf(stderr, "bench_map_timer: the program ended before it mapped a window\n");
                return 1;
            }
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const double at = nowMs();
            const double cpu = cpuMs(pid);
            const xcb_map_notify_event_t* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (!map->override_redirect && ownedBy(connection, map->window, pidAtom, pid)) {
                mappedAt = at;
                cpuAtMap = cpu;
            }
        }
        std::free(event);
    }

    if (mappedAt >= 0)
        sleepMs(settleMs);
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid) {
        perror("bench_map_timer: wait4");
        return 2;
    }
    xcb_disconnect(connection);
    if (mappedAt < 0) {
        fprintf(stderr, "bench_map_timer: no window was mapped within 30 s\n");
        return 1;
    }
    printf("%.2f %ld %.2f\n", mappedAt - start, usage.ru_maxrss, cpuAtMap);
    return 0;
}
