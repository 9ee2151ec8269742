#include "console/starter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/console.h"
#include "console/files.h"

namespace km {

void ExecStarter::Start(const std::string& name, const std::vector<std::string>& args) {
  const std::string path = ExecutableDirectory() + "/" + name;
  std::vector<std::string> storage{path};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  ::execv(path.c_str(), argv.data());
  throw FileError(path,
                  std::string("プログラムを起動できません（") + std::strerror(errno) + "）。");
}

}  // namespace km
