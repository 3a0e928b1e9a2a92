#pragma once
// The base of a data-table record. A record class lists its fields in its
// Reflect member and post-processes them in the two hooks.

namespace Brindle::DB::TableImporter {

class Data_C {
public:
    virtual ~Data_C() = default;
    void Init_Func() {
        Init_Library_Func();
        Init_Project_Func();
    }

protected:
    virtual void Init_Library_Func() {}
    virtual void Init_Project_Func() {}
};

}  // namespace Brindle::DB::TableImporter
