// Fixed-size tables indexed from 1, the shape of every table of the game state.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>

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

// Whether a type is one of the game's tables, for code that walks the state field by field.
template <typename T> struct is_table : std::false_type {};
template <typename T, std::size_t N> struct is_table<Table<T, N>> : std::true_type {};

// A three-dimensional table indexed from 1 in every dimension. The chapter map alone
// holds 150 000 squares, most of them empty space, so each height level is allocated
// on the heap only when something is first written to it; reading a level never
// written gives the blank value.
template <typename T, int X, int Y, int Z> class Grid {
public:
    static constexpr int size_x = X, size_y = Y, size_z = Z;

    explicit Grid(std::string_view name) : name_(name) {}

    T& at(int x, int y, int z) {
        std::unique_ptr<Layer>& layer = layers_[layer_index(x, y, z)];
        if (!layer) layer = std::make_unique<Layer>();
        return (*layer)[cell_index(x, y)];
    }
    const T& at(int x, int y, int z) const {
        const std::unique_ptr<Layer>& layer = layers_[layer_index(x, y, z)];
        return layer ? (*layer)[cell_index(x, y)] : blank_;
    }

    // Every cell becomes `value`; filling with the blank value gives the memory back.
    void fill(const T& value) {
        for (std::unique_ptr<Layer>& layer : layers_) {
            if (value == blank_) {
                layer.reset();
            } else {
                if (!layer) layer = std::make_unique<Layer>();
                layer->fill(value);
            }
        }
    }

    // Every cell becomes blank, but the levels keep their memory: the next chapter fills
    // most of them again, and handing pages back to the system only to fault them in
    // again costs far more than blanking them.
    void clear() {
        for (std::unique_ptr<Layer>& layer : layers_)
            if (layer) layer->fill(blank_);
    }

    std::string_view name() const { return name_; }

private:
    using Layer = std::array<T, static_cast<std::size_t>(X) * Y>;

    std::size_t layer_index(int x, int y, int z) const {
        if (x < 1 || x > X) table_index_fault(name_, x, 1, X);
        if (y < 1 || y > Y) table_index_fault(name_, y, 1, Y);
        if (z < 1 || z > Z) table_index_fault(name_, z, 1, Z);
        return static_cast<std::size_t>(z - 1);
    }
    static std::size_t cell_index(int x, int y) {
        return static_cast<std::size_t>(y - 1) * X + static_cast<std::size_t>(x - 1);
    }

    static inline const T blank_{};
    std::string_view name_;
    std::array<std::unique_ptr<Layer>, Z> layers_;
};

} // namespace lanyu
