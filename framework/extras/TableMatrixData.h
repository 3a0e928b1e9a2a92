#pragma once
// A resizable two-dimensional table of cells (columns x, rows y), rows counted
// from the bottom by GetDate_Func. The wanted size is maxX x maxY; Resize keeps
// the cells that still fit and makes the others with OnGenerateData_Func.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle::Extras {

template <class DataKey, class DataType>
class TableMatrixData {
public:
    struct Data {
        DataKey dataKey{};
    };
    static constexpr std::string_view MaxSizeStr = "전체 크기";
    static constexpr int RowHeight = 50;

    virtual ~TableMatrixData() = default;

    DataKey dataKey{};
    std::vector<std::vector<DataType>> dataArrArr;  // [x][y]
    int maxX = 0;
    int maxY = 0;

    // The cell at column x and row maxY - 1 - y; std::out_of_range outside the table.
    DataType& GetDate_Func(int _x, int _y) {
        const int row = maxY - 1 - _y;
        if (_x < 0 || _x >= GetLengthX_Func() || row < 0 || row >= GetLengthY_Func()) {
            throw std::out_of_range("TableMatrixData: cell (" + std::to_string(_x) + ", " + std::to_string(_y) +
                                    ") is outside the " + std::to_string(GetLengthX_Func()) + " x " +
                                    std::to_string(GetLengthY_Func()) + " table");
        }
        return dataArrArr[static_cast<size_t>(_x)][static_cast<size_t>(row)];
    }
    int GetLengthX_Func() const { return static_cast<int>(dataArrArr.size()); }
    int GetLengthY_Func() const { return dataArrArr.empty() ? 0 : static_cast<int>(dataArrArr.front().size()); }

    // A new maxX x maxY table: cells inside the old one keep their value.
    void Resize() {
        const int x = maxX < 0 ? 0 : maxX, y = maxY < 0 ? 0 : maxY;
        std::vector<std::vector<DataType>> next(static_cast<size_t>(x));
        for (int i = 0; i < x; ++i) {
            next[static_cast<size_t>(i)].reserve(static_cast<size_t>(y));
            for (int j = 0; j < y; ++j) {
                if (i < GetLengthX_Func() && j < GetLengthY_Func()) {
                    next[static_cast<size_t>(i)].push_back(dataArrArr[static_cast<size_t>(i)][static_cast<size_t>(j)]);
                } else {
                    next[static_cast<size_t>(i)].push_back(OnGenerateData_Func());
                }
            }
        }
        dataArrArr = std::move(next);
    }

    virtual DataType OnSelectData_Func(DataType _data) { return _data; }
    virtual bool IsVaildDataKey_Func(const DataKey& _dataKey) = 0;
    virtual DataKey GetDataKey_Func() { return dataKey; }

protected:
    virtual DataType OnGenerateData_Func() = 0;
};

}  // namespace Brindle::Extras
