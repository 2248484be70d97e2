#pragma once

// The names of parameterised cases, made from the rows they run, so that
// ctest lists each case by what it is rather than by its index.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

namespace casenames {

// Names each case by one field of its row, or by what a function makes of
// the row: INSTANTIATE_TEST_SUITE_P(P, Suite, ValuesIn(kRows), casenames::by<&Row::name>).
template <auto Part>
struct By {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return std::string(std::invoke(Part, info.param));
    }
};

template <auto Part>
inline constexpr By<Part> by{};

// What one part of a combined case is called: the nameOf its own type
// brings along where there is one, otherwise its name field.
template <class Part>
std::string partName(const Part& part)
{
    if constexpr (requires { nameOf(part); })
        return nameOf(part);
    else
        return std::string(part.name);
}

// Names a case of combined tables by its parts, joined with "_".
struct Joined {
    template <class... Parts>
    std::string operator()(const ::testing::TestParamInfo<std::tuple<Parts...>>& info) const
    {
        std::string name;
        std::apply([&](const auto&... parts) { ((name += (name.empty() ? "" : "_") + partName(parts)), ...); },
                   info.param);
        return name;
    }
};

inline constexpr Joined joined{};

} // namespace casenames
