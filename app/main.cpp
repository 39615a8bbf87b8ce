#include "app/GameApp.h"

int main(int argc, char* argv[])
{
    return runParilo(argc, argv);
}
