/* dump: r:24 */
/* Arrays of one element (read as their element) in every place of an initialiser: as a
   member, around a structure, around a member that is one, nested in each other. */
struct S { int a[1]; int b; } s = {{1}, 2};
struct S2 { int a; int b; } arr[1] = {{3, 4}};
struct S3 { signed int f:3; int g; } x[1] = {{-2, 5}};
struct T { struct S2 in; int c; } t[1] = {{{7, 8}, 9}};
struct U { int a[1]; } u[1] = {{{6}}};
struct V { char c[1]; struct S3 k[1]; } v = {{10}, {{3, 11}}};
struct W { struct S3 k[1]; int z; } w[1] = {{{{1, 12}}, 13}};
short r[12];
void main(void)
{
    r[0] = s.a[0]; r[1] = s.b; r[2] = arr[0].a; r[3] = arr[0].b; r[4] = x[0].f; r[5] = x[0].g;
    r[6] = t[0].in.a * 100 + t[0].in.b * 10 + t[0].c; r[7] = u[0].a[0]; r[8] = v.c[0] * 100 + v.k[0].f * 10;
    r[9] = v.k[0].g; r[10] = w[0].k[0].f * 100 + w[0].k[0].g; r[11] = w[0].z;
    for (;;) ;
}
