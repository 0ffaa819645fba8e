// Headless runs: tests, bots, screenshots and data checks.
int main() { return 0; }
