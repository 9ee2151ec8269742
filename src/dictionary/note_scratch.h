// Note fields of a list of entries held in memory, kept in the records of TPBK.RND while
// the list lives.  A field longer than a record holds (only a dictionary written elsewhere
// can have one) stays in memory instead, so that no note is ever cut.
#pragma once

#include <map>
#include <string>

namespace km {

class NoteScratch {
 public:
  // Record r (from 1) holds the note field.
  void Put(int r, const std::string& noteField);
  std::string Get(int r) const;

 private:
  std::map<int, std::string> overlong_;
};

}  // namespace km
