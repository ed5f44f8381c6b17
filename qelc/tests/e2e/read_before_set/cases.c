/* Each function is one case of message 748: an auto that some path from the function's
   entry reads before any store. Lines matter: the expected output names them. */
int g, flag;
void take(int *p) { *p = 1; }

int never_set(void)
{
  int x;
  return x + 1;                 /* 748 here */
}

int set_on_one_path(void)
{
  int x;
  if (flag)
    x = 3;
  return x;                     /* 748 here: the other path reads it unset */
}

int set_on_every_path(void)
{
  int x;
  if (flag)
    x = 3;
  else
    x = 4;
  return x;                     /* no message */
}

int summed_in_loop(void)
{
  int s;
  unsigned char i;
  for (i = 0; i < 4; i++)
    s += i;                     /* 748 here: the compound assignment reads s */
  return s;
}

int set_before_loop(void)
{
  int s;
  unsigned char i;
  s = 0;
  for (i = 0; i < 4; i++)
    s += i;                     /* no message */
  return s;
}

int set_through_pointer(void)
{
  int x;
  take(&x);
  return x;                     /* no message: its address is taken */
}

int set_in_every_case(void)
{
  int x;
  switch (flag) {
  case 0: x = 5; break;
  case 100: x = 6; break;
  default: x = 7;
  }
  return x;                     /* no message: the default stores it too */
}

int set_in_some_cases(void)
{
  int x;
  switch (flag) {
  case 0: x = 5; break;
  case 1: x = 6; break;
  }
  return x;                     /* 748 here: a value of no case reads it unset */
}

int case_falls_past_store(void)
{
  int x;
  switch (flag) {
  case 0: x = 5;
  case 1: break;
  default: x = 7;
  }
  return x;                     /* 748 here: case 1 reads it unset */
}

void main(void)
{
  g = never_set() + set_on_one_path() + set_on_every_path() + summed_in_loop() + set_before_loop() +
      set_through_pointer() + set_in_every_case() + set_in_some_cases() + case_falls_past_store();
  for (;;) ;
}
