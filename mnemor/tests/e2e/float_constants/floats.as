; 1.5; the ties 1 + 2^-16 (down to even) and 1 + 3 * 2^-16 (up to even); a value just
; above the first tie that a 32-bit single would round onto the tie; minus zero; the
; smallest subnormal; the largest single, beyond the format's largest value; an
; infinity and a NaN.
	processor	Q14A
	psect	data,class=BANK0,space=1
	fcf	1.5,1.0000152587890625,1.0000457763671875
	fcf	1.000015259720385074615478515625
	fcf	-0.0,3.5873240686715317e-43,3.4028235e38,inf,nan
