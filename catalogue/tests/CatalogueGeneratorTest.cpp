/*
 * Checks catalogue::MemberName against a table of entry names and expected members: spaces turn
 * into underscores, "a-b.c(d)" loses its punctuation to become "abcd", and "90Road" gains a
 * leading underscore.
 */
#include <gtest/gtest.h>

#include "catalogue/generator/CatalogueGenerator.h"

TEST(CatalogueGenerator, MemberNamesFollowOneRule) {
    const std::pair<const char*, const char*> cases[] = {
        {"Ignore Raycast", "Ignore_Raycast"}, {"Mouse ScrollWheel", "Mouse_ScrollWheel"},
        {"Car Collider", "Car_Collider"},     {"New Layer", "New_Layer"},
        {"Particle System", "Particle_System"}, {"90Road", "_90Road"},
        {"7_2", "_7_2"},                      {"Selection Demo", "Selection_Demo"},
        {"a-b.c(d)", "abcd"},                 {"Level1", "Level1"},
    };
    for (auto [name, member] : cases) EXPECT_EQ(catalogue::MemberName(name), member) << name;
}
