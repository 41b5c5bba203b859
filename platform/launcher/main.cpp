// The program that users start: all of Vuridod lives in its module.

extern "C" int main_entry(int argc, char** argv);

int main(int argc, char** argv)
{
    return main_entry(argc, argv);
}
