// Fixed-size tables indexed from 1, the shape of every table of the game state.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace lanyu {

// An index outside a table is a programming error, never a game situation: the
// program stops at once and names the table so the faulty caller is easy to find.
[[noreturn]] void table_index_fault(std::string_view table, long index, long low, long high);

// Slots 1..N of T. Every slot exists from construction on and the table never
// grows or shrinks; a slot is cleared by assigning the blank record of its kind.
template <typename T, std::size_t N> class Table {
public:
    static constexpr int size = static_cast<int>(N);

    constexpr Table() = default;
    explicit constexpr Table(std::string_view name) : name_(name) {}

    T& operator[](int index) { return slots_[checked(index)]; }
    const T& operator[](int index) const { return slots_[checked(index)]; }

    void fill(const T& value) { slots_.fill(value); }

    auto begin() { return slots_.begin(); }
    auto end() { return slots_.end(); }
    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.end(); }

    std::string_view name() const { return name_; }

    // Tables compare by content only: the name is a label for error messages.
    friend bool operator==(const Table& a, const Table& b) { return a.slots_ == b.slots_; }

private:
    std::size_t checked(int index) const {
        if (index < 1 || index > size) table_index_fault(name_, index, 1, size);
        return static_cast<std::size_t>(index - 1);
    }

    std::string_view name_ = "table";
    std::array<T, N> slots_{};
};

// A three-dimensional table indexed from 1 in every dimension, kept on the heap
// because the chapter map alone holds 150 000 squares.
template <typename T, int X, int Y, int Z> class Grid {
public:
    static constexpr int size_x = X, size_y = Y, size_z = Z;

    explicit Grid(std::string_view name) : name_(name), cells_(std::size_t{X} * Y * Z) {}

    T& at(int x, int y, int z) { return cells_[checked(x, y, z)]; }
    const T& at(int x, int y, int z) const { return cells_[checked(x, y, z)]; }

    void fill(const T& value) {
        for (T& cell : cells_) cell = value;
    }

    std::string_view name() const { return name_; }

private:
    std::size_t checked(int x, int y, int z) const {
        if (x < 1 || x > X) table_index_fault(name_, x, 1, X);
        if (y < 1 || y > Y) table_index_fault(name_, y, 1, Y);
        if (z < 1 || z > Z) table_index_fault(name_, z, 1, Z);
        return (static_cast<std::size_t>(z - 1) * Y + (y - 1)) * X + (x - 1);
    }

    std::string_view name_;
    std::vector<T> cells_;
};

} // namespace lanyu
