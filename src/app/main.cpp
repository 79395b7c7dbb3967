#include <cstdio>

int main() {
    std::puts("The tournament program's engine libraries are built; the desktop program (main window) is not there yet.");
    return 0;
}
