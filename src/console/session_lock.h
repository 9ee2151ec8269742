// The session lock: one session of the suite per work folder.
//
// The first program of a session takes an exclusive lock (flock) on the lock file of the
// work folder and holds it by an open descriptor.  flock, not fcntl's record locks: those
// belong to the process, and any close of any descriptor of the file would drop them.  The
// descriptor is close-on-exec, so that no printer command or other child inherits it, except across
// the exec of a hand-over: there it stays open and the started program finds it named in
// KM_LOCK_FD.  That program takes the lock over without opening the lock file again, so the lock
// follows the session from KM to KM2, KM3, KM4 and back, and ends with the session's process, also
// when it is killed.  A second session on the same folder finds the lock taken and is told by whom.
#pragma once

#include <sys/types.h>

#include <iosfwd>
#include <optional>
#include <string>

namespace km {

inline constexpr char kSessionLockFile[] = "NAZUKE.LCK";
// The environment variable that names the descriptor of the lock across a hand-over.
inline constexpr char kSessionLockVariable[] = "KM_LOCK_FD";
// The exit status of a program that found its work folder in use by another session.
inline constexpr int kSessionBusyStatus = 4;

// What the lock file says of the session that holds the lock.
struct SessionHolder {
  pid_t pid = 0;        // 0 when unknown
  std::string program;  // "KM", "KM2", ...; empty when unknown
  std::string since;    // "YYYY/MM/DD HH:MM:SS", local time; empty when unknown
};

// The outcome of taking the lock: held, or held by another session (described).
struct SessionLockResult {
  bool held = false;
  SessionHolder other;  // when !held
};

// Takes the lock of the work folder dir for the running program, or takes over the one
// the program before the hand-over held (KM_LOCK_FD).  Once held, the lock file tells the
// running program's process number, name and the time the session began.  When another
// session holds the lock, nothing is written and the result describes that session.
// Throws FileError when the lock file cannot be made or is not a file (a link, a
// directory, a FIFO planted at its name).
SessionLockResult TakeSessionLock(const std::string& program, const std::string& dir = ".");

// Takes the lock of the current directory for the program at its start.  False, with the
// other session described on say (SessionBusyMessage), when the folder is in use: nothing
// of it was read or written then.  Throws FileError as TakeSessionLock does.
bool OpenSession(const std::string& program, std::ostream& say);

// True when this process holds the lock of its session.
bool HoldsSessionLock();

// Just before the exec of a hand-over: the descriptor stays open across the exec and is
// named in KM_LOCK_FD.  UndoPassOnExec makes it close-on-exec again (the exec failed).
void PassSessionLockOnExec();
void UndoPassOnExec();

// Lets the lock go (closes the descriptor).  Tests only: a program's lock lasts as long as
// its process.
void ReleaseSessionLock();

// The plain words told to a second session: the work of folder is open in another window,
// since when and by which process, as far as the lock file says.
std::string SessionBusyMessage(const std::string& folder, const SessionHolder& holder);

// The lock file's text for a holder, and the holder it describes; nullopt parts of a text
// that does not read as one are left unknown.
std::string SessionHolderText(const SessionHolder& holder);
SessionHolder ParseSessionHolder(const std::string& text);

}  // namespace km
