// The program exists only to be linked (see odrcheck.cmake); it never runs.
int main() {}
