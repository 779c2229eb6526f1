#include <cstdio>

#include "engine/log/Log.h"

int main() {
    engine::Log("Parkway");
    return 0;
}
