#include "console/starter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/console.h"
#include "console/files.h"
#include "console/session_lock.h"

namespace km {

void ExecStarter::Start(const std::string& name, const std::vector<std::string>& args) {
  const std::string path = ExecutableDirectory() + "/" + name;
  std::vector<std::string> storage{path};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  PassSessionLockOnExec();  // the one descriptor left open across the exec
  ::execv(path.c_str(), argv.data());
  const int err = errno;
  UndoPassOnExec();  // the exec failed: no other child may inherit the lock
  throw FileError(path, std::string("プログラムを起動できません（") + std::strerror(err) + "）。");
}

}  // namespace km
