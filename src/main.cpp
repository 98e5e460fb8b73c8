// The program entry: the real window, sound and input, then the game.
#include "platform/files.h"
#include "shell/app.h"

int main() {
    // DATA/ is looked up in the working folder first, then beside the program.
    FileSetDataFallback(FileProgramFolder());
    return WinMain();
}
