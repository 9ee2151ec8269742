// The start of another program of the suite in place of the running one (the hand-over).
// The console goes through a ProgramStarter for it: the real one replaces the process
// (exec), a test puts in one that records the start and gives control back to the test.
#pragma once

#include <string>
#include <vector>

namespace km {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Starts the named program ("KM", "KM2" ...) with the given arguments in place of the
  // running one.  Does not return; a starter that cannot start the program throws.
  [[noreturn]] virtual void Start(const std::string& name,
                                  const std::vector<std::string>& args) = 0;
};

// The real starter: executes the program of that name in the directory of the running
// executable, the arguments after the program's path.  Every descriptor not marked
// close-on-exec stays open in the started program, and the session lock goes with it
// (see session_lock.h).  Throws FileError naming the path and
// the reason when the program cannot be started.
class ExecStarter : public ProgramStarter {
 public:
  [[noreturn]] void Start(const std::string& name, const std::vector<std::string>& args) override;
};

}  // namespace km
