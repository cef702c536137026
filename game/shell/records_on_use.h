// A fixed number of records, each made the first time it is written to. The
// city's arrays are sized for the largest data set the game allows (500
// townsfolk) while a city holds a handful: made up front, the unused ones
// would cost megabytes of memory and their construction at program start.
// Reading a record that was never made gives a blank one, as it would be.
#pragma once

#include <memory>

namespace game {

template <class Record, int kCount>
class RecordsOnUse {
public:
    Record& operator[](int i) {
        std::unique_ptr<Record>& slot = slots_[i];
        if (!slot) slot = std::make_unique<Record>();
        return *slot;
    }
    const Record& operator[](int i) const { return slots_[i] ? *slots_[i] : Blank(); }
    bool IsMade(int i) const { return slots_[i] != nullptr; }

private:
    static const Record& Blank() {
        static const Record blank;
        return blank;
    }

    std::unique_ptr<Record> slots_[kCount];
};

}  // namespace game
