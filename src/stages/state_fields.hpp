#pragma once
// StateFields: how a stage hands the fields it keeps in its controller (a
// lock's counters, say) to whoever captures the game's state, and takes
// them back when that state is put back. One call serves both ways: a
// capture reads each field, a restore writes it.
#include <string>

namespace stages {

class StateFields {
public:
    virtual ~StateFields() = default;
    virtual void field(int& value) = 0;
    virtual void field(bool& value) = 0;
    virtual void field(std::string& value) = 0;
};

}  // namespace stages
