/* dump: row_sum:2 whole:2 step:2 passed:2 wide_a:2 wide_x:2 wide_len:2 wide_third:2 wide_size:2 */
/* The address of an array is the address of its first element typed as a pointer to the
   whole array: stepping it moves by whole rows. Wide character constants and literals
   are ints, one per character. */
int g[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
int m2[2][3] = {{10, 20, 30}, {40, 50, 60}};
int arr[5] = {11, 12, 13, 14, 15};
int (*p)[3];
int (*pa)[5] = &arr;
int wstr[] = L"wide";
int row_sum, whole, step, passed, wide_a, wide_x, wide_len, wide_third, wide_size;

int first_of(int m[][3], int n)
{
    return m[n][0];
}

int pass_on(int m[][3])
{
    int (*q)[3] = &m[1];
    return first_of(q, 0) + first_of(m, 0);
}

void main(void)
{
    const int *w = L"xyz";
    p = &g[1];
    row_sum = (*p)[0] + (*p)[1] + (*p)[2];
    whole = (*pa)[4];
    p = &g[0];
    p = p + 2;
    step = (*p)[1];
    passed = pass_on(m2) + first_of(g, 2);
    wide_a = L'a';
    wide_x = L'\x1234';
    for (wide_len = 0; wstr[wide_len]; wide_len++)
        ;
    wide_third = w[2];
    wide_size = sizeof(L"ab") / sizeof(L'a');
    for (;;) ;
}
