/* Writes through a null pointer: the test around it checks that Wine ends a crashing program at
   once with a failure instead of waiting in a crash dialog. */
int main(void)
{
    volatile int* volatile nowhere = 0;
    *nowhere = 1;
    return 0;
}
